/*
 * Stands in for a window by sharing one AAX_SHeadlessView with the plug-in: resize() supplies the
 * pixel memory, the pointer methods append to its event queue, and png() encodes what was drawn.
 * Compound gestures are built from move, press and release, so they use several queue places.
 */
#include "KRVHostHeadlessView.h"

#include <cairo.h>

void KRVHostHeadlessView::resize(int32_t width, int32_t height) {
  KRVHostViewContainer::resize(width, height);
  mView.width = width;
  mView.height = height;
  // Four bytes per pixel with no row padding: a width of 800 gives a stride of 3200.
  mView.stride = width * 4;
  mPixels.assign(size_t(width) * size_t(height) * 4, 0);
  // assign() may have moved the buffer, so the shared pointer is renewed after it.
  mView.pixels = mPixels.empty() ? nullptr : mPixels.data();
}

void KRVHostHeadlessView::queue(int32_t kind, float x, float y, uint32_t buttons) {
  // Events beyond the limit are dropped, so a long gesture can lose its end, release included.
  if (mView.eventCount >= AAX_SHeadlessView::kMaxEvents) return;
  mView.events[mView.eventCount++] = {kind, x, y, buttons};
}

void KRVHostHeadlessView::press(float x, float y, uint32_t buttons) { queue(AAX_eHeadlessEvent_Down, x, y, buttons); }
void KRVHostHeadlessView::move(float x, float y, uint32_t buttons) { queue(AAX_eHeadlessEvent_Move, x, y, buttons); }
void KRVHostHeadlessView::release(float x, float y, uint32_t buttons) { queue(AAX_eHeadlessEvent_Up, x, y, buttons); }

void KRVHostHeadlessView::click(float x, float y, uint32_t buttons) {
  move(x, y);
  press(x, y, buttons);
  release(x, y, buttons);
}

void KRVHostHeadlessView::drag(float fromX, float fromY, float toX, float toY, int steps, uint32_t buttons) {
  move(fromX, fromY);
  press(fromX, fromY, buttons);
  for (int i = 1; i <= steps; ++i) {
    // t ends at exactly 1: from 0 to 80 in 8 steps moves to 10, 20 and so on up to 80. That drag
    // queues 11 events.
    const float t = float(i) / float(steps);
    move(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t, buttons);
  }
  release(toX, toY, buttons);
}

namespace {
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}
}  // namespace

bool KRVHostHeadlessView::png(std::vector<uint8_t>* bytes, std::string* error) const {
  // A sized buffer holds zeros before the first drawing, so the picture count is checked as well.
  if (mPixels.empty() || mView.pictures == 0) {
    if (error) *error = "the plug-in drew no picture";
    return false;
  }
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      const_cast<uint8_t*>(mPixels.data()), CAIRO_FORMAT_ARGB32, mView.width, mView.height, mView.stride);
  // appendBytes() adds to the end and may be called several times per picture, so old content goes
  // first.
  bytes->clear();
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, appendBytes, bytes);
  cairo_surface_destroy(surface);
  if (status == CAIRO_STATUS_SUCCESS) return true;
  if (error) *error = std::string("the picture could not be encoded: ") + cairo_status_to_string(status);
  return false;
}
