/*
 * Settings pass from the save file to the remote configuration and back: load reads the file,
 * startFetch offers those values as defaults, and takeFetchedValues copies the result into the
 * fields and saves it for the next start. One table ties each number's file key and remote key to
 * its field. The play time is saved along with them, as a running total plus a time stamp that
 * moves forward whenever the total is read.
 */
#include "online/app/_appInfoData.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "_common/storage/SaveFile.h"
#include "_common/storage/SaveFileNames.h"
#include "_common/time/GameTimer.h"
#include "online/app/appCustomizeInfo.h"
#include "online/services/firebaseManager.h"

namespace {

constexpr const char* kFileName = saveFileNames::kApplicationSettings;
constexpr unsigned kSmallestReward = 3;

// A number added to the table is read, written and fetched without further code, but its default
// is sent only if kRemoteOrder lists its row as well.
struct Number {
    const char* fileKey;
    const char* remoteKey;
    unsigned _appInfoData::*field;
};

/// In the order of the file.
constexpr std::array<Number, 8> kNumbers{{
    {"c_s", "charge_sec", &_appInfoData::_nChargeSecs},
    {"c_m", "charge_max", &_appInfoData::_nChargeMax},
    {"c_f", "charge_first", &_appInfoData::_nChargeFirst},
    {"adc", "ads_chk_cnt", &_appInfoData::_nAdsCheckCnt},
    {"add", "ads_chk_min", &_appInfoData::_nAdsCheckMinutes},
    {"ascc", "ads_sub_chk_cnt", &_appInfoData::_nAdsSubCheckCnt},
    {"faskip", "fads_skip_min", &_appInfoData::_nFullAdsSkipMinutes},
    {"rw_val", "rewards_val", &_appInfoData::_nRewardValue},
}};

/// The rows of kNumbers in the order in which the remote configuration is given them.
constexpr std::array kRemoteOrder{3, 4, 5, 7, 6, 2, 1, 0};

double playClock() {
    return GameTimer::getInstance()->getCurTime();
}

}  // namespace

_appInfoData::_appInfoData() : _dPlayTimeStamp(playClock()) {}

void _appInfoData::load() {
    const auto read = [this](const JsonValue& data) { readJsonData(data); };
    // A text that is no JSON, or has no content, leaves the values of the constructor.
    if (SaveFile(kFileName).loadObject(read, [this](JsonWriter& writer) { writeJsonData(writer); }) ==
        SaveFile::Loaded::Nothing) {
        appCustomizeInfo::setDefaultAppInfo();
    }
    // Must come after the file is read, because the current field values become the defaults.
    startFetch();
}

void _appInfoData::readJsonData(const JsonValue& data) {
    _strCurVersion = getJsonStringValue(data, "cver", _strCurVersion);
    _strMinVersion = getJsonStringValue(data, "mver", _strMinVersion);
    for (const Number& number : kNumbers) {
        // A key missing from the file leaves the field unchanged.
        this->*number.field = getJsonUint32Value(data, number.fileKey, this->*number.field);
    }
    _bUseReward = getJsonBool2Value(data, "u_rw", _bUseReward);
    const double played = getJsonDoubleValue(data, "playtime");
    // One infinite or NaN total would spoil every later sum, as adding seconds cannot make it
    // finite again.
    _dPlayTimeSecs = std::isfinite(played) ? played : 0;
}

void _appInfoData::writeJsonData(JsonWriter& writer) const {
    putJson(writer, "cver", _strCurVersion);
    putJson(writer, "mver", _strMinVersion);
    for (const Number& number : kNumbers) putJson(writer, number.fileKey, this->*number.field);
    putJsonFlag(writer, "u_rw", _bUseReward);
    putJson(writer, "playtime", _dPlayTimeSecs);
}

void _appInfoData::save() {
    // Brings the total up to date before it is written; during a pause it changes nothing.
    getPlayTimeSecs();
    SaveFile(kFileName).saveObject([this](JsonWriter& writer) { writeJsonData(writer); });
}

void _appInfoData::startFetch() {
    std::vector<std::pair<std::string, engine::Value>> defaults;
    for (const int row : kRemoteOrder) {
        defaults.emplace_back(kNumbers[row].remoteKey, std::int64_t{this->*kNumbers[row].field});
    }
    defaults.emplace_back("cur_ver", _strCurVersion);
    defaults.emplace_back("min_ver", _strMinVersion);
    defaults.emplace_back("use_reward", _bUseReward);
    // The callback ignores its flag, so the values are read back and saved whatever it says.
    firebaseManager::getInstance()->setRCValueDefault(defaults,
                                                      _lifetime.guard([this](bool) { takeFetchedValues(); }));
}

void _appInfoData::takeFetchedValues() {
    firebaseManager* const remote = firebaseManager::getInstance();
    for (const Number& number : kNumbers) {
        this->*number.field = static_cast<unsigned>(remote->getRCValueInt64(number.remoteKey));
    }
    // A configured reward of 1 becomes 3.
    _nRewardValue = std::max(_nRewardValue, kSmallestReward);
    _strCurVersion = remote->getRCValueString("cur_ver");
    _strMinVersion = remote->getRCValueString("min_ver");
    _bUseReward = remote->getRCValueBool("use_reward");
    save();
}

// Moving the stamp along keeps time from being counted twice: with a total of 100, a stamp of 40
// and a clock of 55, the total becomes 115, and a call at 57 adds only 2.
double _appInfoData::getPlayTimeSecs() {
    if (_nPauseDepth == 0) {
        const double now = playClock();
        _dPlayTimeSecs += now - _dPlayTimeStamp;
        _dPlayTimeStamp = now;
    }
    return _dPlayTimeSecs;
}

void _appInfoData::pausePlayTime() {
    // Saving has to precede the increment, since getPlayTimeSecs adds the time since the stamp
    // only while the depth is 0.
    if (_nPauseDepth == 0) save();
    ++_nPauseDepth;
}

void _appInfoData::resumePlayTime() {
    // Only the resume that ends the outermost pause restarts the stamp, which leaves the paused
    // time out. A resume without a pause is ignored.
    if (_nPauseDepth > 0 && --_nPauseDepth == 0) _dPlayTimeStamp = playClock();
}
