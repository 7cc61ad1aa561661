/*
 * Creates the engines' filters, settles the meter smoother and redesigns them all when the rate
 * changes.
 */
#include "KRVEngineFilters.h"

std::unique_ptr<KRVBiquad> krvMakeFilter(KRVBiquadType type, double frequency, double q) {
  return std::make_unique<KRVBiquad>(44100.0, type, frequency, q, 0.0);
}

void krvPrimeMeterFilter(KRVBiquad& meter) {
  meter.clearState();
  meter.computeCoefficients();
  // One second of input at 44.1 kHz.
  for (int i = 0; i < 44100; ++i) meter.tick(1.0);
}

void krvSetupEngineFilters(double sampleRate, KRVBiquad& meter, KRVBiquad& fastEnvelope, KRVBiquad& slowEnvelope,
                           std::initializer_list<KRVBiquad*> others) {
  meter.setSampleRate(sampleRate);
  // Written after setSampleRate, which designs with the old corner, so a second design has to
  // follow.
  meter.frequency = 2.3333333333333335;
  meter.computeCoefficients();

  const double rate = (20000.0 <= sampleRate && sampleRate <= 200000.0) ? sampleRate : 44100.0;
  const double envelopeCorners[2] = {5.0, 2.0};
  KRVBiquad* envelopes[2] = {&fastEnvelope, &slowEnvelope};
  for (int i = 0; i < 2; ++i) {
    envelopes[i]->setSampleRate(rate);
    envelopes[i]->frequency = envelopeCorners[i];
    envelopes[i]->q = 0.5;
    envelopes[i]->computeCoefficients();
    envelopes[i]->clearState();
  }
  // setSampleRate designs the filter; a second design would give the same bits.
  for (KRVBiquad* filter : others) {
    // These keep their own corner and Q, but a corner above 0.499 of the rate is lowered for good.
    filter->setSampleRate(rate);
    filter->clearState();
  }
}
