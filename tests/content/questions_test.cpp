// The content check walks only the branches it hears of, so a question that slips past it hides a branch.

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "content/questions.h"
#include "core/global_data.h"
#include "scene/vocabulary.h"

namespace {

struct Question {
    const char* words;
    std::function<void()> ask;
    std::vector<std::string> heard;
};

TEST(Questions, EveryWayAViewAsksIsHeard) {
    using namespace vocabulary;
    KQGD::selectedParts = "p_other";
    const Question questions[] = {
        {"Yes", [] { Yes("flagA"); }, {"flagA"}},
        {"No", [] { No("flagA"); }, {"flagA"}},
        {"itKey", [] { KQD::itKey("flagA"); }, {"flagA"}},
        {"allSet",
         [] {
             allSet({"flagA", "flagB"});
         },
         {"flagA"}},  // It stops at the first no.
        {"byFlag", [] { byFlag("flagA", "a", "b"); }, {"flagA"}},
        {"isSelected", [] { isSelected("p_a"); }, {"p_a"}},
        {"isAnySelected",
         [] {
             isAnySelected({"p_a", "p_b"});
         },
         {"p_a", "p_b"}},
        {"use", [] { use("p_a"); }, {"p_a"}},
        {"nothing selected", [] { isSelected(""); }, {}},
    };
    for (const Question& question : questions) {
        std::vector<std::string> heard;
        questions::listen([&](const std::string& key) { heard.push_back(key); });
        question.ask();
        questions::listen(nullptr);
        EXPECT_EQ(heard, question.heard) << question.words;
    }
}

}  // namespace
