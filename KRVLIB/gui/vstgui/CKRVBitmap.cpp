/*
 * Delays decoding until the image is measured or drawn: each of those methods calls load first.
 * Drawing is confined to the destination rectangle and leaves the context's clip as it was.
 */
#include "CKRVBitmap.h"

#include "KRVImageTable.h"
#include "TkDrawContext.h"

void CKRVBitmap::load() {
  if (loaded) return;
  // Set before the decode, so a refused file is not tried again at every call.
  loaded = true;
  const KRVImageTableEntry* entry = findImageTableEntry(gKRVImageTable, imageId);
  if (!entry) {
    setEmptyImage(kMissingPixelWidth, kMissingPixelHeight, kStoredScale);
    return;
  }
  // A file the decoder refuses leaves the bitmap without image: size 0, draws nothing.
  loadPng(entry->bytes, entry->byteCount, kStoredScale);
}

double CKRVBitmap::getWidth() {
  load();
  return krvtk::Bitmap::getWidth();
}

double CKRVBitmap::getHeight() {
  load();
  return krvtk::Bitmap::getHeight();
}

void CKRVBitmap::draw(krvtk::DrawContext& context, const krvtk::Rect& dest, const krvtk::Point& offset, float alpha) {
  load();
  krvtk::Rect previous;
  context.getClipRect(previous);
  // The intersection can only narrow the caller's clip.
  const krvtk::Rect clip = dest.normalized().intersect(previous);
  context.setClipRect(clip);
  if (!clip.isEmpty() && hasImage()) context.drawBitmap(*this, dest, offset, alpha);
  context.setClipRect(previous);
}
