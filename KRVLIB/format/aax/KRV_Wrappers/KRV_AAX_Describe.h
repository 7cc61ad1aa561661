#pragma once

#include "AAX_ICollection.h"

// The library's description: one effect with a mono and a stereo component.
AAX_Result GetEffectDescriptions(AAX_ICollection* collection);
AAX_Result describeEffect(AAX_IEffectDescriptor& effect);
void describeMonoComponent(AAX_IComponentDescriptor& component);
void describeStereoComponent(AAX_IComponentDescriptor& component);

// The 67 meter taps in order: input, output, gain reduction, 64 custom.
extern const AAX_CTypeID kKRVMeterIds[67];
