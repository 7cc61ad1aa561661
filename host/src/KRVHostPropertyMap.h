/*
 * Records properties in the order they are added, keeps duplicates and answers success to each
 * one.
 */
#pragma once

#include <vector>

#include "AAX_IPropertyMap.h"
#include "KRVHostDescription.h"

class KRVHostPropertyMap : public AAX_IPropertyMap {
 public:
  AAX_Result AddProperty(AAX_EProperty property, AAX_CPropertyValue value) override {
    properties.push_back({property, value});
    return AAX_SUCCESS;
  }
  std::vector<KRVHostProperty> properties;
};
