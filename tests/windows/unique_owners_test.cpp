// The owner kit: a moved owner leaves nothing behind to free twice, and a selection puts back
// what it replaced once, when its last owner ends.
#include "windows/unique_owners.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tolvane::windows {
namespace {

struct Slot {
    int content;
};

std::vector<int> cleared;  // the content of each clear that found any, in order

void InitSlot(Slot* slot) { slot->content = 0; }
void ClearSlot(Slot* slot) {
    if (slot->content != 0) cleared.push_back(slot->content);
    slot->content = 0;
}
using UniqueSlot = UniqueStruct<Slot, &InitSlot, &ClearSlot>;

TEST(UniqueStruct, MovingHandsTheContentOverToBeClearedOnce) {
    cleared.clear();
    {
        UniqueSlot first;
        first.content = 7;
        UniqueSlot second(std::move(first));
        EXPECT_EQ(second.content, 7);
        EXPECT_EQ(first.content, 0);  // NOLINT(bugprone-use-after-move): left initialised
        UniqueSlot third;
        third.content = 5;
        third = std::move(second);  // what `third` held is cleared first
        EXPECT_EQ(third.content, 7);
        EXPECT_EQ(cleared, std::vector<int>{5});
        UniqueSlot& same = third;
        third = std::move(same);  // moved onto itself, it keeps its content
        EXPECT_EQ(third.content, 7);
        EXPECT_EQ(cleared, std::vector<int>{5});
    }
    EXPECT_EQ(cleared, (std::vector<int>{5, 7}));
}

HGDIOBJ CurrentFont(HDC dc) { return GetCurrentObject(dc, OBJ_FONT); }

TEST(UniqueSelectObject, PutsTheReplacedObjectBackWhenItsLastOwnerEnds) {
    const UniqueHdc dc(CreateCompatibleDC(nullptr));
    ASSERT_TRUE(dc);
    LOGFONTW look{};
    look.lfHeight = -20;
    const UniqueHfont font(CreateFontIndirectW(&look));
    ASSERT_TRUE(font);
    const HGDIOBJ original = CurrentFont(dc.get());
    {
        UniqueSelectObject selected = SelectInto(dc.get(), font.get());
        ASSERT_TRUE(selected);
        EXPECT_EQ(selected.get(), original);
        EXPECT_EQ(CurrentFont(dc.get()), font.get());
        {
            const UniqueSelectObject moved = std::move(selected);
            EXPECT_FALSE(selected);  // NOLINT(bugprone-use-after-move): left empty
        }
        EXPECT_EQ(CurrentFont(dc.get()), original);
    }
    EXPECT_EQ(CurrentFont(dc.get()), original);
}

}  // namespace
}  // namespace tolvane::windows
