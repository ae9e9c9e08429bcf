/*
 * Reads the catalogue of each asset folder into one shared `catalogue` and answers lookups by key
 * or label from it. `openCatalogue` clears the old content, then a `CatalogueFile` per folder
 * turns the JSON entries into assets on a shelf for each kind. Missing files and duplicate keys
 * are gathered and reported together, while a malformed entry goes to `failAt`. Pixels are shared
 * by path, and a lookup asks for them to be resident before it hands out the asset.
 */
#include "engine/assets.h"

#include <array>

#include "engine/internal/asset_records.h"
#include "engine/internal/frame_work.h"
#include "engine/internal/library.h"
#include "engine/utf8.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/json.h"

namespace engine {
namespace {

// `std::less<>` lets `lookUp` search by `std::string_view` without building a string.
template <class Asset>
using Shelf = std::map<std::string, std::shared_ptr<const Asset>, std::less<>>;

struct Catalogue {
    Shelf<PictureAsset> pictures;
    Shelf<FontAsset> fonts;
    Shelf<SoundAsset> sounds;
    Shelf<MovieAsset> movies;
    std::map<std::pair<AssetKind, std::string>, std::vector<std::string>> labels;
    // Several entries may name the same image file with different crops; this lets them share one
    // `Pixels`.
    std::map<std::string, std::shared_ptr<Pixels>> pixelsByPath;
} catalogue;

/// One entry of a catalogue file.
struct Entry {
    // Refers into the `body` of the `CatalogueFile`, so an entry must not outlive it.
    const Json& facts;
    std::string path;

    Vec2 pair(const char* name) const { return {facts.at(name).at(0), facts.at(name).at(1)}; }

    template <class Four>
    std::optional<Four> four(const char* name) const {
        // An absent member gives an empty result, which lets the caller choose a default. One with
        // fewer than four numbers throws and is handled in `shelve`.
        if (!facts.contains(name)) return {};
        const auto numbers = facts.at(name).get<std::array<float, 4>>();
        return Four{numbers[0], numbers[1], numbers[2], numbers[3]};
    }

    std::shared_ptr<Pixels> pixels() const {
        // The first request for a path creates an empty slot and fills it; later requests find it
        // filled.
        auto& shared = catalogue.pixelsByPath[path];
        if (!shared) shared = std::make_shared<Pixels>(path);
        return shared;
    }
};

PictureAsset readPicture(const Entry& entry) {
    const Vec2 size = entry.pair("size");
    // Without a crop the picture covers its whole size: 200 x 100 gives the rectangle 0, 0, 200,
    // 100.
    const Rect crop = entry.four<Rect>("crop").value_or(Rect{0, 0, size.x, size.y});
    PictureAsset picture{entry.pixels(), size, crop, entry.four<Insets>("border")};
    // A picture with a border is a frame of the interface: panels, cards and buttons that come back in
    // every scene at the same few sizes. All of them together are small, and the item card alone costs as
    // much to decode as three close-ups, so they are not decoded again each time they come back.
    if (picture.border) picture.pixels->keepDecoded();
    return picture;
}

FontAsset readFont(const Entry& entry) {
    return {entry.pixels(), charactersOf(entry.facts.at("glyphs").get<std::string>()), entry.pair("cell"),
            entry.facts.at("nominal")};
}

template <class Asset>
Asset readPathOnly(const Entry& entry) {
    return {entry.path};
}

/// The catalogue of one folder. Faults that leave the rest usable are gathered in `faults`.
struct CatalogueFile {
    std::string folder;
    std::string& faults;
    // Members are initialised in the order of declaration: `file` needs `folder`, and `body` needs
    // `file`, so they must stay in this order.
    std::string file = folder + "/catalogue.json";
    Json body = platform::readJson(file);

    template <class Asset>
    std::vector<std::string> shelve(const char* section, Shelf<Asset>& shelf, Asset (*read)(const Entry&)) {
        // Holds just the keys that were really shelved, so a label does not list an entry that was
        // skipped here.
        std::vector<std::string> keys;
        if (!body.contains(section)) return keys;
        for (const auto& [key, facts] : body.at(section).items()) {
            try {
                const Entry entry{facts, folder + "/" + facts.at("file").template get<std::string>()};
                if (!platform::files::exists(entry.path)) {
                    faults += "\n  " + entry.path + " is missing";
                } else if (!shelf.emplace(key, std::make_shared<const Asset>(read(entry))).second) {
                    // `emplace` leaves the shelf as it was when the key exists, so the catalogue
                    // read first keeps it.
                    faults += "\n  " + file + ": \"" + key + "\" is also in another catalogue";
                } else {
                    keys.push_back(key);
                }
            } catch (const Json::exception& error) {
                // Names the file, section and key, which the JSON error alone would not tell.
                failAt(file + ": " + section + "/" + key, error.what());
            }
        }
        return keys;
    }

    void read() {
        const auto label = [](AssetKind kind, const std::string& name, const std::vector<std::string>& keys) {
            auto& labelled = catalogue.labels[{kind, name}];
            // Appends, because catalogues of several folders may carry the same label.
            labelled.insert(labelled.end(), keys.begin(), keys.end());
        };
        // The default is a `Json`, so `value` accepts a member of any type and a wrong one gets
        // the message below instead of a conversion error.
        if (!body.is_object() || !body.value("label", Json("")).is_string()) {
            failAt(file, "expected an object whose \"label\" is a text");
        }
        label(AssetKind::Picture, body.value("label", ""),
              shelve("pictures", catalogue.pictures, readPicture));
        label(AssetKind::Font, "Glyph", shelve("fonts", catalogue.fonts, readFont));
        label(AssetKind::Sound, "Sound", shelve("sounds", catalogue.sounds, readPathOnly<SoundAsset>));
        // Movies are shelved without a label, so they can be found by key only.
        shelve("movies", catalogue.movies, readPathOnly<MovieAsset>);
    }
};

template <class Asset>
std::shared_ptr<const Asset> lookUp(const Shelf<Asset>& shelf, std::string_view key) {
    const auto found = shelf.find(key);
    if (found == shelf.end()) return nullptr;
    // Compiled only for assets that have a `pixels` member; for the others the lookup just returns
    // the entry.
    if constexpr (requires { found->second->pixels; }) found->second->pixels->makeResident();
    return found->second;
}

}  // namespace

void openCatalogue(const std::string& assetFolder) {
    // Without this, opening a second time would report the keys of the first as duplicates.
    closeCatalogue();
    std::string faults;
    for (const std::string& folder : platform::files::list(assetFolder)) {
        if (platform::files::exists(folder + "/catalogue.json")) {
            // The temporary lasts for this one call. What outlives it is in `catalogue` and in
            // `faults`, which it holds by reference.
            CatalogueFile{folder, faults}.read();
        } else if (!platform::files::list(folder).empty()) {
            // A folder with nothing in it is passed over; one with content but no catalogue is
            // reported.
            faults += "\n  " + folder + "/catalogue.json is missing";
        }
    }
    if (!faults.empty()) platform::console::error("The assets do not match their catalogues:" + faults);
}

void closeCatalogue() {
    releaseDecodedPictures();
    catalogue = {};
}

Picture findPicture(std::string_view key) {
    return lookUp(catalogue.pictures, key);
}

BitmapFont findFont(std::string_view key) {
    return lookUp(catalogue.fonts, key);
}

Sound findSound(std::string_view key) {
    return lookUp(catalogue.sounds, key);
}

Movie findMovie(std::string_view key) {
    return lookUp(catalogue.movies, key);
}

Vec2 nativeSize(const Picture& picture) {
    // An empty picture, as a failed lookup returns it, must not be dereferenced and gets a default
    // `Vec2`.
    return picture ? picture->size : Vec2();
}

std::vector<std::string> keysWithLabel(AssetKind kind, std::string_view label) {
    // This map has no transparent comparison, so the label is copied into a string for the search.
    // An unknown label gives an empty list.
    const auto found = catalogue.labels.find({kind, std::string(label)});
    return found == catalogue.labels.end() ? std::vector<std::string>() : found->second;
}

}  // namespace engine
