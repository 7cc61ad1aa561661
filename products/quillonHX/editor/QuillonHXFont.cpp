/*
 * Creates the shared Helvetica font, size 12, during static initialisation.
 */
#include "QuillonHXFont.h"

#include "KRVFontFactory.h"

KRVFont* gFontHelvetica12 = krvCreateFont("Helvetica", 12);
