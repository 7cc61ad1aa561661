#include "TkTooltip.h"

#include <algorithm>

#include "KRVUtf8.h"
#include "MeasuringContext.h"
#include "TkDrawContext.h"
#include "TkFontDesc.h"

namespace krvtk {

namespace {
constexpr double kFontSize = 11;
constexpr double kPadding = 4;         // between the plate's sides and the text
constexpr double kOneLineHeight = 17;  // the plate of a single line
constexpr double kOutline = 1;

void useTooltipFont(DrawContext& context) { context.setFont(FontDesc::systemFont(), kFontSize); }

// The longest start of the word, whole characters, that fits the width (at
// least one character, so every step makes progress).
size_t fittingStart(DrawContext& context, std::string_view word, double width) {
  size_t fit = 0;
  for (size_t end = 1; end <= word.size(); ++end) {
    if (!krvUtf8IsBoundary(word.data(), word.size(), end)) continue;
    if (fit > 0 && context.getStringWidth(word.substr(0, end)) > width) break;
    fit = end;
  }
  return fit;
}

// Greedy lines of at most width: words joined by single blanks, a word wider
// than a line cut between characters.
std::vector<std::string> wrap(DrawContext& context, std::string_view text, double width) {
  std::vector<std::string> lines;
  std::string line;
  auto fits = [&](const std::string& s) { return context.getStringWidth(s) <= width; };
  size_t at = 0;
  while (at < text.size()) {
    const size_t blank = std::min(text.find(' ', at), text.size());
    std::string_view word = text.substr(at, blank - at);
    at = blank + 1;
    if (word.empty()) continue;
    if (!line.empty() && fits(line + ' ' + std::string(word))) {
      line += ' ';
      line += word;
      continue;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
    while (!fits(std::string(word))) {
      const size_t n = fittingStart(context, word, width);
      if (n >= word.size()) break;
      lines.emplace_back(word.substr(0, n));
      word.remove_prefix(n);
    }
    line = word;
  }
  if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
  return lines;
}

// Moves [low, high) inside [min, max) keeping its length where it fits; a
// longer one starts at min.
void keepInside(double& low, double& high, double min, double max) {
  const double overflow = high - max;
  if (overflow > 0) {
    low -= overflow;
    high -= overflow;
  }
  if (low < min) {
    high += min - low;
    low = min;
  }
}
}  // namespace

void Tooltip::layout(std::string_view text, const Rect& requested, const Rect& bounds) {
  MeasuringContext context;
  useTooltipFont(context);
  lineHeight = std::max(0.0, context.getLineHeight());
  // Room inside the bounds once the outline is in them too.
  const double inner = std::max(kOutline, bounds.width() - kOutline);
  const double textRoom = std::max(kOutline, inner - 2 * kPadding);
  const double whole = std::max(0.0, context.getStringWidth(text));
  lines = whole <= textRoom ? std::vector<std::string>{std::string(text)} : wrap(context, text, textRoom);
  double widest = 0;
  for (const std::string& l : lines) widest = std::max(widest, context.getStringWidth(l));
  const double width = std::min(std::max(requested.width(), widest + 2 * kPadding), inner);
  const double height =
      std::max(requested.height(), kOneLineHeight + (static_cast<double>(lines.size()) - 1) * lineHeight);
  box = {requested.left, requested.top, requested.left + width, requested.top + height};
  const double half = kOutline / 2;
  keepInside(box.left, box.right, bounds.left + half, bounds.right - half);
  keepInside(box.top, box.bottom, bounds.top + half, bounds.bottom - half);
}

Rect Tooltip::getPaintedArea() const {
  const double half = kOutline / 2;
  return {box.left - half, box.top - half, box.right + half, box.bottom + half};
}

void Tooltip::draw(DrawContext& context) const {
  context.saveState();
  context.setClipRect(getPaintedArea());
  useTooltipFont(context);
  context.setFillColor({255, 255, 225, 255});
  context.setFrameColor({0, 0, 0, 255});
  context.setLineWidth(kOutline);
  context.drawRect(box, kDrawFilledAndStroked);
  context.setFontColor({0, 0, 0, 255});
  if (lines.size() == 1) {
    context.drawStringInRect(lines[0], box, kAlignCenter);
  } else {
    const double top = box.top + (box.height() - lineHeight * static_cast<double>(lines.size())) / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
      const double y = top + lineHeight * static_cast<double>(i);
      context.drawStringInRect(lines[i], {box.left + kPadding, y, box.right - kPadding, y + lineHeight}, kAlignLeft);
    }
  }
  context.restoreState();
}

}  // namespace krvtk
