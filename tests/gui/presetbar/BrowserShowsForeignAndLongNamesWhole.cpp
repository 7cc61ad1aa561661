// User presets whose file names are longer than a record's name or are not
// UTF-8 (from another system), in the open browser and the bar's name field:
// drawn without ever handing the text engine bytes it refuses, and loaded
// under names cut between characters.
#include <gtest/gtest.h>

#include <string>

#include "BarWrapper.h"
#include "KRVPresetColumns.h"
#include "KRVPresetDatabase.h"
#include "KRVPresetMenuGroupSwitch.h"
#include "PresetBarPresetMenu.h"
#include "PresetBlobBytes.h"

namespace {

const std::string kLatin1 = "W\xE4rme f\xFCr B\xE4sse";
const std::string kLong =
    "W\xC3\xA4rmere \xC3\x9C"
    "berg\xC3\xA4nge f\xC3\xBCr B\xC3\xA4sse";

class ForeignNames : public BarFixture {
 protected:
  void SetUp() override {
    BarFixture::SetUp();
    for (const std::string& name : {kLatin1, kLong})
      writeFile(presetRoot() / (name + ".krv"), blobbytes::presetBlob(*state, *state->activeWorking));
    open();
    clickBand(wrapper.getLayout().nameField);
    ASSERT_TRUE(wrapper.isBrowserOpen());
    clickPopup(wrapper.getBrowser()->getBankTabs()->getTabRect(2));  // My presets, group All
  }
  // Draws the whole editor; what went to standard error meanwhile.
  std::string drawnComplaints() {
    testing::internal::CaptureStderr();
    frame()->invalid();
    frame()->updateNow();
    return testing::internal::GetCapturedStderr();
  }
  // Clicks the cell of the user entry with that file name.
  void load(const std::string& fileName) {
    KRVPresetColumns* list = wrapper.getBrowser()->getPresetColumns();
    for (int32_t k = 0; k < list->getItemCount(); ++k) {
      char name[kKRVEntryFileNameSize] = {};
      getPresetEntryName(kKRVUserBank, 0, list->getItem(k).value, name);
      if (fileName != name) continue;
      const KRVRect& r = list->getItem(k).rect;
      click((r.left + r.right) / 2, (r.top + r.bottom) / 2 + list->getOffsetY() + KRVEditorBandHeight);
      return;
    }
    ADD_FAILURE() << "no cell for " << fileName;
  }
};

}  // namespace

TEST_F(ForeignNames, TheBrowserAndTheNameFieldDrawThemWithoutComplaint) {
  EXPECT_EQ(drawnComplaints(), "") << "the list";
  load(kLatin1);
  EXPECT_EQ(std::string(state->activeWorking->name), kLatin1) << "the name keeps the file's bytes";
  EXPECT_EQ(drawnComplaints(), "") << "the name field";
  load(kLong);
  EXPECT_EQ(std::string(state->activeWorking->name),
            "W\xC3\xA4rmere \xC3\x9C"
            "berg\xC3\xA4nge f");
  EXPECT_EQ(drawnComplaints(), "");
}
