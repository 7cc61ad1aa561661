/*
 * Keeps one ProductImage for each image id of the mastering panel and answers bitmap lookups by
 * searching that table.
 */
#include "QuillonHXPanelImages.h"

#include "ProductImage.h"

namespace {

// quillonHXImage searches this array alone, so an enumerator added to the header answers null
// until it also has an entry here.
ProductImage gImages[] = {
    ProductImage(kImagePanel),           ProductImage(kImageProcessSwitch),   ProductImage(kImageMeterLit),
    ProductImage(kImageMeterPatch),      ProductImage(kImageMeterUnlit),      ProductImage(kImageCompressionKnob),
    ProductImage(kImageAttackKnob),      ProductImage(kImageReleaseKnob),     ProductImage(kImageDryKnob),
    ProductImage(kImageWetKnob),         ProductImage(kImageMakeupKnob),      ProductImage(kImageModeKnob),
    ProductImage(kImageValveKnob),       ProductImage(kImageRatioKnob),       ProductImage(kImageScHpfKnob),
    ProductImage(kImageAutoTimesButton), ProductImage(kImageDryStatusButton), ProductImage(kImageWetStatusButton),
    ProductImage(kImageAboutBox),
};

}  // namespace

KRVBitmap* quillonHXImage(uint32_t id) { return findProductImage(gImages, id); }
