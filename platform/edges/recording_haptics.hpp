#pragma once
#include <vector>

#include "platform/edges/haptics.hpp"

namespace platform {

// Keeps every vibration asked for, for the driver and tests to read.
class RecordingHaptics final : public Haptics {
public:
    struct Record {
        enum class Kind { Preset, Constant };
        Kind kind = Kind::Preset;
        HapticPreset preset = HapticPreset::None;  // for Preset
        float intensity = 0;                       // for Constant
        float seconds = 0;
        bool operator==(const Record&) const = default;
    };

    const std::vector<Record>& records() const { return _records; }
    void Clear() { _records.clear(); }

protected:
    void OnPreset(HapticPreset preset) override { _records.push_back({Record::Kind::Preset, preset, 0, 0}); }
    void OnConstant(float intensity, float seconds) override {
        _records.push_back({Record::Kind::Constant, HapticPreset::None, intensity, seconds});
    }

private:
    std::vector<Record> _records;
};

}  // namespace platform
