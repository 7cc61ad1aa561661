#pragma once
// A font by family name and pixel size. Families resolve through the
// project's fonts.conf ("Arial" and "Helvetica" -> Liberation Sans,
// "Comic Sans MS" -> Comic Neue), the same on every machine.
#include <string>
#include <string_view>

#include "TkReferenceCounted.h"

namespace krvtk {

enum FontStyle : int32_t { kNormalFace = 0, kBoldFace = 1, kItalicFace = 2 };

class FontDesc : public ReferenceCounted {
 public:
  FontDesc(std::string_view name, double size, int32_t style = kNormalFace);

  const std::string& getName() const { return name; }
  double getSize() const { return size; }
  int32_t getStyle() const { return style; }

  // The toolkit's standard font (Liberation Sans 12); never released.
  static FontDesc* systemFont();
  // The family the text engine actually uses for a family name.
  static std::string resolveFamily(std::string_view family);
  // Height of a line, ascent and descent in pixels at this size.
  double getAscent() const;
  double getDescent() const;

 private:
  std::string name;
  double size;
  int32_t style;
};

}  // namespace krvtk
