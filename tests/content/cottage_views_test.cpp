// A thing that has been opened must look open wherever the player sees it again, or a solved lock passes
// for a failed one and gets tried over and over.

#include "core/flags.h"
#include "core/global_data.h"
#include "platform/image.h"
#include "platform/prefs.h"
#include "scene/detail_view.h"
#include "scene/main_view.h"
#include "scene/navigation.h"
#include "support/shipped_game.h"

namespace {

class CottageViews : public ShippedGame {
protected:
    void SetUp() override { launch({.size = platform::Vec2{750, 1334}, .scene = "4_Game"}); }

    // The screen at `tag`, a main view or a close-up, from a save where only `given` (if any) and `flag` may
    // be set.
    platform::Image look(const std::string& tag, const char* given, const std::string& flag, bool opened) {
        platform::prefs::removeAll();
        KQD::setStr("loc", "en");
        if (given != nullptr) KQD::set(given);
        if (opened) KQD::set(flag);
        const Place place = *parsePlace(tag.substr(0, 3));
        KQGD::roomID = place.room;
        KQGD::dirID = place.direction;
        KQ_4Ga_Main::Instance->MakeMainView(btnTag::MakeMainNoTag);
        game().settle();
        if (tag.size() <= 3) return game().screenshot();
        KQ_4Ga_Detail::makeDetailView(tag);
        game().settle();
        // The close-up alone: the main view blurred behind it shows what is open there, wherever one looks.
        constexpr platform::Rect kCloseUp{0, 328, 750, 750};
        return platform::cropped(game().screenshot(), kCloseUp);
    }
};

TEST_F(CottageViews, LookOpenOnceTheirFlagIsSet) {
    struct Case {
        const char* view;
        const char* flag;
        // Set before and after alike: what must already be open for the thing to be seen.
        const char* given = nullptr;
    };
    const Case cases[] = {
        // Main views.
        {"100", "100doorOpen"},
        {"100", "100shelfOpen"},
        {"101", "101doorOpen"},
        {"101", "101lidOpen"},
        {"101", "101boxOpen"},
        {"101", "101liEqOpen", "101lidOpen"},
        {"101", "101memoWritten", "101lidOpen"},
        {"120", "120BoLOpen"},
        {"120", "120drwOpen"},
        {"120", "120boxOpen"},
        {"120", "120shelfOpen"},
        {"120", "120pipeFixed"},
        {"121", "121doorOpen"},
        {"121", "121shelfOpen"},
        {"121", "121drwOpen"},
        {"121", "121boxOpen"},
        {"140", "140caseOpen"},
        {"140", "140drwOpen"},
        {"141", "141drLOpen"},
        {"160", "160boxOpen"},
        {"160", "160drwOpen"},
        {"161", "161drwOpen"},
        // Close-ups that lead into what they open.
        {"100shelf", "100shelfOpen"},
        {"100shBox", "100shBoxOpen"},
        {"101lid", "101lidOpen"},
        {"101liEq", "101liEqOpen"},
        {"101box", "101boxOpen"},
        {"101fence", "101boxOpen"},
        {"101lid", "101liEqOpen", "101lidOpen"},
        {"101lid", "101memoWritten", "101lidOpen"},
        // Views of what an opened lock held, where a second lock inside has opened too.
        {"100shelfOpen", "100shBoxOpen"},
        {"101lidOpen", "101liEqOpen"},
        {"121shelfOpen", "121shBoxOpen"},
        {"121shelfOpenRe", "121shBoxOpen"},
        {"121shelfOpen1Re", "121shBoxOpen"},
        {"120BoL", "120BoLOpen"},
        {"120drw", "120drwOpen"},
        {"120box", "120boxOpen"},
        {"120shelf", "120shelfOpen"},
        {"121drw", "121drwOpen"},
        {"121box", "121boxOpen"},
        {"121shelf", "121shelfOpen"},
        {"121shBox", "121shBoxOpen"},
        {"140case", "140caseOpen"},
        {"140drw", "140drwOpen"},
        {"141drL", "141drLOpen"},
        {"160box", "160boxOpen"},
        {"160drw", "160drwOpen"},
        {"161drw", "161drwOpen"},
        // The letter box stands in view of the desk's drawer.
        {"160drw", "160boxOpen"},
        // Things that stand at the edge of another close-up.
        {"101vase", "101doorOpen"},
        {"101lid", "101boxOpen"},
        {"120cofMill", "120boxOpen"},
        {"120cofMillOpen", "120boxOpen"},
        {"121drw", "121boxOpen"},
        {"100plant", "100doorOpen"},
        {"100plant", "100shelfOpen"},
        // A pad rubbed with the pencil keeps its rubbing in the store.
        {"101lidOpenRe", "101memoWritten", "101lidOpen"},
        // A lid once lifted stays up.
        {"120cofMill", "120cofMillLidUp"},
        // A tip laid in a socket of the bedroom door shows through its glass, before the door opens.
        {"121", "121doorUp0"},
        {"121door", "121doorUp0"},
        {"121doorUp", "121doorUp0"},
        // What an opened lock holds lies in it until it is taken.
        {"120box", "_code", "120boxOpen"},
        {"101lidOpen", "_potOpen", "101liEqOpen"},
        {"101liEq", "_potOpen", "101liEqOpen"},
        {"101box", "_key101", "101boxOpen"},
        {"121shBox", "_suitUra2", "121shBoxOpen"},
        {"160box", "_suitUra3", "160boxOpen"},
    };
    for (const Case& c : cases) {
        // A screen that changed by itself would make the comparison below pass for nothing.
        const platform::Image shut = look(c.view, c.given, c.flag, false);
        ASSERT_EQ(shut, look(c.view, c.given, c.flag, false)) << c.view << " is not steady";
        EXPECT_NE(shut, look(c.view, c.given, c.flag, true)) << c.view << " looks the same with " << c.flag;
    }
}

}  // namespace
