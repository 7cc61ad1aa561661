// The test edition's editor in a V1 wrapper that records what it sends
// towards the plug-in, opened headless; and a listed variant that joins the
// open-editor list as the wrappers with the process-wide timer do.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IdleUpdate_KRV_Handler.h"
#include "KRVBaseControl.h"
#include "KRVFrame.h"
#include "KRVOpenEditorList.h"
#include "KRVVSTGUIEditorWrapperV1.h"
#include "ManualLoopClock.h"
#include "TestEditionEditor.h"

struct SentValue {
  int32_t index;
  double value;
  bool editing;  // the control of that tag was inside an edit when it sent
};

class RecordingWrapper : public Halcyra::KRVVSTGUIEditorWrapperV1 {
 public:
  void setParameterFromEditor(int32_t index, double value) override {
    KRVBaseControl* control = editor()->control(index);
    sent.push_back({index, value, control && control->isEditing()});
  }
  TestEditionEditor* editor() { return static_cast<TestEditionEditor*>(getEditor()); }
  bool openHeadless() { return open(nullptr, krvtk::PlatformType::kHeadless); }

  // Scripted pointer, in panel pixels (V1: the window is the panel, unzoomed).
  void press(const KRVPoint& p, uint32_t buttons = kKRVButtonLeft) { frame->platformMouseDown({p.x, p.y}, buttons); }
  void move(const KRVPoint& p, uint32_t buttons = kKRVButtonLeft) { frame->platformMouseMoved({p.x, p.y}, buttons); }
  void release(const KRVPoint& p, uint32_t buttons = kKRVButtonLeft) { frame->platformMouseUp({p.x, p.y}, buttons); }
  void wheel(const KRVPoint& p, float distance, uint32_t buttons = 0) {
    frame->platformWheel({p.x, p.y}, krvtk::WheelAxis::kVertical, distance, buttons);
  }

  std::vector<SentValue> sent;
};

// Joins the open-editor list at the end of its open and leaves it first
// thing at its close.
class ListedWrapper : public RecordingWrapper {
 public:
  bool open(void* parent, krvtk::PlatformType type) override {
    if (!RecordingWrapper::open(parent, type)) return false;
    gOpenEditors.append(this);
    return true;
  }
  void close() override {
    gOpenEditors.remove(this);
    RecordingWrapper::close();
  }
};

// The centre of a control's rectangle in panel pixels (the container starts at 10, 10).
inline KRVPoint centreOf(const KRVRect& r) {
  return {TestEditionEditor::kContainerRect.left + (r.left + r.right) / 2,
          TestEditionEditor::kContainerRect.top + (r.top + r.bottom) / 2};
}
