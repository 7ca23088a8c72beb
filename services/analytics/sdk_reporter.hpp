#pragma once

namespace services {

// Sends the SDKs this version ships with, once per version and installation: one design
// event per entry of the "SdkReport-Android" resource.
class SdkReporter {
public:
    static constexpr const char* RESOURCE = "SdkReport-Android";
    static constexpr const char* KEY_SDK_DETAILS_ENTRY = "GASDKDetailsEntry";

    static void ReportSdksToAnalytics();
};

}  // namespace services
