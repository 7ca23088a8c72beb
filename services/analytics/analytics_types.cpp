/*
 * Gives the ad enums their report names and maps SDK error codes to AdError. The returns after the
 * switches catch values outside the enums.
 */
#include "services/analytics/analytics_types.hpp"

namespace services {

const char* AdActionName(AdAction action) {
    switch (action) {
        case AdAction::Clicked: return "Clicked";
        case AdAction::Show: return "Show";
        case AdAction::FailedShow: return "FailedShow";
        case AdAction::RewardReceived: return "RewardReceived";
        case AdAction::Request: return "Request";
        case AdAction::Loaded: return "Loaded";
    }
    return "Undefined";
}

const char* AdTypeName(AdType type) {
    switch (type) {
        case AdType::RewardedVideo: return "RewardedVideo";
    }
    return "Undefined";
}

const char* AdErrorName(AdError error) {
    switch (error) {
        case AdError::Undefined: return "Undefined";
        case AdError::Unknown: return "Unknown";
        case AdError::Offline: return "Offline";
        case AdError::NoFill: return "NoFill";
        case AdError::UnableToPrecache: return "UnableToPrecache";
    }
    // Undefined is an error of its own here, so a value outside the enum reads Unknown instead.
    return "Unknown";
}

AdError AdErrorFromSdkCode(int code) {
    // The bound is exclusive: -1009 enters this branch and gives Offline, while -1008 passes it
    // and ends as Unknown.
    if (code < -1008) {
        if (code == -5001) return AdError::UnableToPrecache;
        if (code == -1009) return AdError::Offline;
        return AdError::Unknown;
    }
    if (code == -1) return AdError::Undefined;
    if (code == 204) return AdError::NoFill;
    return AdError::Unknown;
}

}  // namespace services
