// Probes for the controls on their own: a view that records what a control
// publishes (with its edit state at that moment), a bitmap of a given size,
// and a draw context that records the bitmap frames drawn.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "KRVBaseControl.h"
#include "KRVBitmap.h"
#include "KRVDrawContext.h"
#include "KRVFont.h"
#include "KRVPlainTextView.h"

// One notification, with the value and edit state read at that moment; reading them after the
// test's action would miss an edit that has already closed.
struct Publication {
  double value;
  bool editing;
};

// Stands in for the toolkit view of one control. The control must outlive it, so declare the
// control first.
class RecordingView : public KRVPlainTextView {
 public:
  // Binds itself to the control (never owning it).
  explicit RecordingView(KRVBaseControl* shown) : KRVPlainTextView(shown) { shown->setEngineView(this); }
  ~RecordingView() override {
    // Without this the control would keep a pointer to a destroyed view and call it on its next
    // change.
    if (control) control->setEngineView(nullptr);
  }

  void redraw() override { ++redraws; }
  // Reads back from the control instead of taking an argument, so the entry shows what the control
  // held when it notified.
  void notifyValueChanged() override { published.push_back({control->getValue(), control->isEditing()}); }
  void setTooltipText(const char*) override {}
  void setBackgroundColor(const KRVColor&) override {}
  // Only remembers the number. It does not call the control back, so a value pushed to the view
  // never counts as a publication.
  void setValue(double v) override { shownValue = v; }
  void setViewSize(const KRVRect&) override {}
  bool isAttached() override { return true; }
  KRVOffscreenContext* createOffscreenContext(double, double) override { return nullptr; }
  void setTag(int32_t t) override { tag = t; }
  int32_t getTag() override { return tag; }
  void setText(const char* t) override {
    // A std::string cannot be built from a null pointer; the marker also keeps a null text apart
    // from an empty one.
    texts.push_back(t ? t : "(null)");
    // Runs after the text is stored, so the hook already finds it at texts.back().
    if (onSetText) onSetText();
  }
  void setFont(KRVFont* f) override { font = f; }
  void setTextColor(const KRVColor& c) override { textColor = c; }
  void beginTextInput() override {}
  void setTextStyle(int32_t s) override { style = s; }

  // The values published, in order.
  std::vector<double> values() const {
    std::vector<double> v;
    for (const Publication& p : published) v.push_back(p.value);
    return v;
  }

  std::vector<Publication> published;
  int redraws = 0;
  // Control values are clamped to 0..1, so -1 can only mean that no value has been pushed yet.
  double shownValue = -1;
  int32_t tag = -1;
  std::vector<std::string> texts;
  std::function<void()> onSetText;
  KRVFont* font = nullptr;
  KRVColor textColor{0, 0, 0, 0};
  int32_t style = -1;
};

// Counts remember and forget but never deletes itself, so tests can keep it on the stack and
// compare the two counters.
class SizedBitmap : public KRVBitmap {
 public:
  SizedBitmap(double w, double h) : width(w), height(h) {}
  void remember() override { ++remembers; }
  void forget() override { ++forgets; }
  double getWidth() override { return width; }
  double getHeight() override { return height; }
  KRVBitmapPixelAcces* createPixelAccess() override { return nullptr; }
  double width, height;
  int remembers = 0, forgets = 0;
};

// Counts like the toolkit's fonts: gone at the last forget.
class CountedFont : public KRVFont {
 public:
  // The count starts at 1: whoever creates the font holds the first reference and must forget it.
  // The counter behind alive has to outlive the font, since the destructor writes to it.
  CountedFont(const char* n, double s, int* alive) : name(n), size(s), liveCount(alive) { ++*liveCount; }
  ~CountedFont() override { --*liveCount; }
  void remember() override { ++count; }
  void forget() override {
    // The font must come from new, and nothing may touch it after the last forget.
    if (--count == 0) delete this;
  }
  const char* getName() override { return name.c_str(); }
  double getSize() override { return size; }
  std::string name;
  double size;
  int count = 1;
  int* liveCount;
};

class RecordingDrawContext : public KRVDrawContext {
 public:
  struct BitmapDraw {
    KRVBitmap* bitmap;
    KRVRect dest;
    KRVPoint offset;
    float alpha;
  };
  // Keeps the bitmap pointer without remembering it, so an entry is only good while the bitmap
  // lives.
  void drawBitmap(KRVBitmap* b, const KRVRect& dest, const KRVPoint& offset, float alpha) override {
    bitmaps.push_back({b, dest, offset, alpha});
  }
  std::vector<BitmapDraw> bitmaps;

  void setLineWidth(double) override {}
  void moveTo(const KRVPoint&) override {}
  void lineTo(const KRVPoint&) override {}
  void drawRect(const KRVRect&, KRVDrawStyle) override {}
  void drawArc(const KRVRect&, float, float, KRVDrawStyle) override {}
  void drawEllipse(const KRVRect&, KRVDrawStyle) override {}
  void drawPoint(const KRVPoint&, const KRVColor&) override {}
  void drawPolygon(const KRVPoint*, int32_t, KRVDrawStyle) override {}
  void drawText(const char*, const KRVPoint&) override {}
  void drawTextInRect(const char*, const KRVRect&, KRVTextAlign) override {}
  void setFont(KRVFont*) override {}
  void clearRect(const KRVRect&) override {}
  void setFillColor(const KRVColor&) override {}
  void setFrameColor(const KRVColor&) override {}
  void setFontColor(const KRVColor&) override {}
  void setClipRect(const KRVRect&) override {}
  // No clip is tracked here, so the caller gets its own rectangle back unchanged.
  KRVRect& getClipRect(KRVRect& out) override { return out; }
  void resetClipRect() override {}
  void beginDraw() override {}
  void endDraw() override {}
  void setDrawMode(int32_t) override {}
  void drawLine(double, double, double, double) override {}
  double getStringWidth(const char*) override { return 0; }
};

// The frame offset a control draws, or (-1, -1) when it draws no bitmap.
inline KRVPoint drawnOffset(KRVBaseControl& control) {
  // A new context for each call keeps frames of an earlier draw out of the answer.
  RecordingDrawContext context;
  control.draw(&context);
  // If a control draws several bitmaps, the last one counts.
  return context.bitmaps.empty() ? KRVPoint{-1, -1} : context.bitmaps.back().offset;
}

inline const KRVButtonState kLeft = kKRVButtonLeft;
inline const KRVButtonState kLeftShift = kKRVButtonLeft | kKRVButtonShift;
