#pragma once
#include <string>

namespace services {

// The analytics service's ad-event vocabulary (values as the service numbers them).
enum class AdAction { Clicked = 1, Show = 2, FailedShow = 3, RewardReceived = 4, Request = 5, Loaded = 6 };
enum class AdType { RewardedVideo = 2 };
enum class AdError { Undefined = 0, Unknown = 1, Offline = 2, NoFill = 3, UnableToPrecache = 6 };

const char* AdActionName(AdAction action);
const char* AdTypeName(AdType type);
const char* AdErrorName(AdError error);

// The ad mediation SDK's error codes as the analytics service's errors:
// -5001 (load failed) UnableToPrecache, -1009 (no network) Offline, -1 Undefined, 204 (no
// fill) NoFill, anything else Unknown.
AdError AdErrorFromSdkCode(int code);

}  // namespace services
