#include "TkTextEdit.h"

#include "KRVUtf8.h"
#include "MeasuringContext.h"
#include "TkDrawContext.h"
#include "TkFrame.h"

namespace krvtk {

namespace {
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Code point 0xE9 becomes the bytes C3 A9. Values from 0x110000 up give an empty string, which
// insert ignores.
std::string encodeUtf8(uint32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x110000) {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}
}  // namespace

TextEdit::TextEdit(const Rect& r, ControlListener* l, int32_t tag, std::string_view t) : TextLabel(r, {}, l, tag) {
  setText(t);
}

void TextEdit::setText(std::string_view utf8) {
  TextLabel::setText(utf8.substr(0, krvUtf8Fit(utf8.data(), utf8.size(), kMaxTextBytes)));
  const std::string& t = getText();
  if (caret > t.size() || selected) caret = t.size();
  // The new text may have a longer character where the caret stood.
  while (!krvUtf8IsBoundary(t.data(), t.size(), caret)) --caret;
}

// A click in a field that has the focus only places the caret and drops the selection; otherwise
// it asks the frame for the focus, on a double click if the style demands one.
MouseResult TextEdit::onMouseDown(const Point& where, uint32_t buttons) {
  Frame* frame = getFrame();
  if (!(buttons & Buttons::kLeft) || !frame) return kMouseNotHandled;
  if (frame->getFocusView() == this) {
    if (typing) {
      selected = false;
      caret = caretNearest(where.x);
      setDirty();
    }
    return kMouseNotHandled;
  }
  if ((getStyle() & kDoubleClickStyle) && !(buttons & Buttons::kDoubleClick)) return kMouseNotHandled;
  frame->setFocusView(this);
  return kMouseHandledNoMoreEvents;
}

void TextEdit::takeFocus() {
  if (typing) return;
  typing = true;
  restoreOnEnd = false;
  savedText = getText();
  caret = savedText.size();
  selected = !savedText.empty();
  setDirty();
}

void TextEdit::looseFocus() {
  // restoreOnEnd is true here only if Escape started the change of focus.
  if (typing) endTyping(restoreOnEnd);
}

void TextEdit::endTyping(bool restore) {
  // Cleared before the listener is called, so a focus loss caused by the listener does not end
  // typing a second time.
  typing = false;
  selected = false;
  restoreOnEnd = false;
  if (restore) setText(savedText);
  setDirty();
  remember();  // the listener may remove the field
  valueChanged();
  forget();
}

void TextEdit::insert(uint32_t codePoint) {
  const std::string add = encodeUtf8(codePoint);
  // A selection is replaced as a whole, so only the new character counts towards the limit. The
  // check comes before any state changes: a refused character leaves text, caret and selection
  // alone.
  std::string t = selected ? std::string() : getText();
  if (add.empty() || t.size() + add.size() > kMaxTextBytes) return;
  if (selected) caret = 0;
  selected = false;
  t.insert(caret, add);
  caret += add.size();
  TextLabel::setText(t);
}

// With a selection, the first switch handles deletion and caret keys. Other keys go on to the
// second, where a printable character replaces the selection through insert.
bool TextEdit::onKeyDown(const KeyEvent& key) {
  if (!typing) return false;
  std::string t = getText();
  if (selected) {
    switch (key.virt) {
      case VirtualKey::kBackspace:
      case VirtualKey::kDelete:
        // Both take the selection away.
        selected = false;
        caret = 0;
        TextLabel::setText({});
        return true;
      case VirtualKey::kLeft:
      case VirtualKey::kHome:
        // The caret goes to the selection's start or end, not one step from it.
        selected = false;
        caret = 0;
        setDirty();
        return true;
      case VirtualKey::kRight:
      case VirtualKey::kEnd:
        selected = false;
        caret = t.size();
        setDirty();
        return true;
      default:
        break;
    }
  }
  switch (key.virt) {
    case VirtualKey::kEscape:
      restoreOnEnd = true;
      [[fallthrough]];
    case VirtualKey::kReturn:
    case VirtualKey::kEnter:
      // With the focus, typing ends by way of the frame so that both agree on who has it; without
      // it, endTyping is called directly.
      if (Frame* f = getFrame(); f && f->getFocusView() == this)
        f->setFocusView(nullptr);
      else
        endTyping(restoreOnEnd);
      return true;
    case VirtualKey::kBackspace:
      if (caret > 0) {
        // Steps back to the lead byte so that the whole character is erased, not just its last
        // byte.
        size_t from = caret - 1;
        while (from > 0 && isContinuation(t[from])) --from;
        t.erase(from, caret - from);
        caret = from;
        TextLabel::setText(t);
      }
      return true;
    case VirtualKey::kDelete:
      if (caret < t.size()) {
        size_t to = caret + 1;
        while (to < t.size() && isContinuation(t[to])) ++to;
        t.erase(caret, to - caret);
        TextLabel::setText(t);
      }
      return true;
    case VirtualKey::kLeft:
      // After a two-byte character at the start, the caret goes from 2 to 1, a continuation byte,
      // and then to 0.
      while (caret > 0 && isContinuation(t[--caret])) {
      }
      setDirty();
      return true;
    case VirtualKey::kRight:
      if (caret < t.size())
        while (++caret < t.size() && isContinuation(t[caret])) {
        }
      setDirty();
      return true;
    case VirtualKey::kHome:
      caret = 0;
      setDirty();
      return true;
    case VirtualKey::kEnd:
      caret = t.size();
      setDirty();
      return true;
    default:
      break;
  }
  // Control characters and Control or Super shortcuts are left unhandled for the caller.
  if (key.character >= 0x20 && key.character != 0x7F && !(key.modifiers & (Buttons::kControl | Buttons::kSuper))) {
    insert(key.character);
    return true;
  }
  return false;
}

double TextEdit::textLeft(DrawContext& context) const {
  const double whole = std::max(0.0, context.getStringWidth(getText()));
  if (getHoriAlign() == kAlignLeft) return size.left;
  if (getHoriAlign() == kAlignRight) return size.right - whole;
  // Centres the text: 40 wide in a field of 100 starts 30 from the left. Text 140 wide starts 20
  // before the field.
  return size.left + (size.width() - whole) / 2;
}

// Measures the whole prefix rather than adding up single characters, so the caret follows the
// width of the string as measured.
double TextEdit::offsetX(DrawContext& context, size_t offset) const {
  const std::string_view t = getText();
  const double before = offset > 0 ? std::max(0.0, context.getStringWidth(t.substr(0, offset))) : 0;
  return textLeft(context) + before;
}

size_t TextEdit::caretNearest(double x) const {
  MeasuringContext context;
  context.setFont(getFont() ? getFont() : FontDesc::systemFont());
  const std::string& t = getText();
  size_t best = 0;
  double bestDistance = std::abs(offsetX(context, 0) - x);
  for (size_t i = 1; i <= t.size(); ++i) {
    if (i < t.size() && isContinuation(t[i])) continue;
    const double distance = std::abs(offsetX(context, i) - x);
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

void TextEdit::drawRect(DrawContext& context, const Rect& updateRect) {
  draw(context);
  if (!typing) return;
  context.setFont(getFont() ? getFont() : FontDesc::systemFont());
  Color mark = getFontColor();
  if (selected) {
    // A veil of the text's colour over the whole text.
    mark.alpha = 70;
    context.setFillColor(mark);
    // Text wider than the field would run past its edges, so the veil is kept one unit inside.
    const double left = std::max(textLeft(context), size.left + 1);
    const double right = std::min(offsetX(context, getText().size()), size.right - 1);
    if (right > left) context.drawRect({left, size.top + 2, right, size.bottom - 2}, kDrawFilled);
    return;
  }
  const double x = std::clamp(offsetX(context, caret), size.left + 1, size.right - 1);
  context.setFrameColor(mark);
  context.setLineWidth(1);
  context.drawLine({x, size.top + 2}, {x, size.bottom - 2});
}

}  // namespace krvtk
