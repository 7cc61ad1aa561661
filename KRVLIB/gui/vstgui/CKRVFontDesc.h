// A toolkit font description: family, size in points, normal style.
#pragma once

#include <string_view>

#include "TkFontDesc.h"

class CKRVFontDesc : public krvtk::FontDesc {
 public:
  CKRVFontDesc(std::string_view name, double size) : krvtk::FontDesc(name, size, krvtk::kNormalFace) {}
};
