// The undo/redo arrows: two circular arrows, undo on the left half and redo
// on the right. They look the same whether or not there is anything to undo.
#pragma once

#include "PresetBarArrowPairControl.h"

class PresetBarUndoRedoControl : public PresetBarArrowPairControl {
 public:
  PresetBarUndoRedoControl(const KRVRect& rect, int32_t tag);

  void updateGeometry() override;
  void draw(KRVDrawContext* context) override;

  const KRVRect& getUndoArrowBox() const { return undoArrowBox; }
  const KRVRect& getRedoArrowBox() const { return redoArrowBox; }

 private:
  KRVRect redoArrowBox;
  KRVRect undoArrowBox;
};

// One circular arrow around the box's centre: a circle of radius 6 open for
// 3 pixels below the middle on the head's side (left for undo, right for
// redo), with its head there. The caller's clip is restored.
void drawArrow(KRVDrawContext* context, const KRVRect& box, bool redo);
