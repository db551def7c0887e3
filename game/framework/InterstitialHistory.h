#pragma once
// When the last interstitial was shown, in unscaled seconds, so prompts of our own can keep their
// distance from it. The timed interstitial marks each one that succeeds.

namespace InterstitialHistory {

void MarkShown();              // now
bool LastWasIn(float seconds); // an interstitial succeeded within the last `seconds`

} // namespace InterstitialHistory
