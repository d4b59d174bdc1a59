#pragma once
// The advertising account's identifiers are settings: the file settings.txt in the data
// directory may name them, environment variables override the file, and the built-in test
// identifiers stand where neither says anything.
//
//     # settings.txt
//     advertAppId = my-app-id
//     advertRewardedVideoId = my-video-unit-id
//
// Environment: TAPFORGE_ADVERT_APP_ID, TAPFORGE_ADVERT_VIDEO_ID.
#include <string>

#include "lifecycle/AdManager.h"

namespace tf {

class Log;

using EnvironmentLookup = const char* (*)(const char* name);

// A damaged file or an identifier that is not one word of printable characters is reported in
// the log and leaves the value it would have replaced.
AdvertIds ReadAdvertIds(const std::string& settingsPath, Log& log, EnvironmentLookup environment);

}  // namespace tf
