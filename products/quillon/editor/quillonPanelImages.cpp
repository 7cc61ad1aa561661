/*
 * Finds a panel bitmap by image id with a linear search over a file-local table, so the order of
 * the entries doesn't matter. An enum id that has no entry here yields null from the lookup.
 */
#include "quillonPanelImages.h"

#include "ProductImage.h"

namespace {

ProductImage gImages[] = {
    ProductImage(kQuillonImagePanel),           ProductImage(kQuillonImageProcessSwitch),
    ProductImage(kQuillonImageAttackRatioKnob), ProductImage(kQuillonImageValveLevelKnob),
    ProductImage(kQuillonImageMeterLit),        ProductImage(kQuillonImageMeterPatch),
    ProductImage(kQuillonImageMeterUnlit),      ProductImage(kQuillonImageCompressionKnob),
    ProductImage(kQuillonImageTimeKnob),        ProductImage(kQuillonImageOutputKnob),
    ProductImage(kQuillonImageRatioKnob),       ProductImage(kQuillonImageAboutBox),
};

}  // namespace

KRVBitmap* quillonPanelImage(uint32_t id) {
  for (const ProductImage& image : gImages)
    if (image.id == id) return image.bitmap;
  return nullptr;
}
