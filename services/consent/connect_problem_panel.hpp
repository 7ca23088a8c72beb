#pragma once
#include "platform/object/component.hpp"
#include "platform/routine/routine.hpp"
#include "platform/ui/text.hpp"

namespace services {

// The first scene's loading panel: "LOADING" with dots that come and go while it is shown;
// closed with a connection problem it says so for showTime seconds before it hides.
class ConnectProblemPanel final : public platform::Component {
public:
    static constexpr const char* LOADING_TEXT = "LOADING";
    static constexpr const char* PROBLEM_TEXT = "INTERNET CONNECTION\nPROBLEM";
    static constexpr double DOT_SECONDS = 1.0;

    // Scene data.
    float showTime = 2.0f;
    platform::Ref<platform::Text> panelText;

    void Close(bool connectProblem);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine Loading();
    platform::Routine ShowProblem();
    void StopAll();
    void SetText(const std::string& text);

    platform::RoutineId _loading;
    platform::RoutineId _problem;
};

}  // namespace services
