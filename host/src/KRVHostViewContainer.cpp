/*
 * Turns the fractional size a view asks for into whole pixels and keeps it after logging the
 * request; clicks are only logged.
 */
#include "KRVHostViewContainer.h"

#include <cmath>

namespace {
// Zero, negative, infinite and NaN extents become 0; 99.5 rounds to 100.
int32_t pixels(float extent) { return std::isfinite(extent) && extent > 0 ? int32_t(std::lround(extent)) : 0; }
}  // namespace

AAX_Result KRVHostViewContainer::SetViewSize(AAX_Point& size) {
  krvHostRecord(&sizeRequests, recordLimit, size);
  resize(pixels(size.horz), pixels(size.vert));
  return AAX_SUCCESS;
}

AAX_Result KRVHostViewContainer::HandleParameterMouseDown(AAX_CParamID id, uint32_t modifiers) {
  krvHostRecord(&parameterClicks, recordLimit, {id ? id : "", modifiers});
  return AAX_SUCCESS;
}

void KRVHostViewContainer::resize(int32_t width, int32_t height) {
  mWidth = width;
  mHeight = height;
}
