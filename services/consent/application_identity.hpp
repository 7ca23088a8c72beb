#pragma once
#include <functional>
#include <string>

namespace services {

template <class T>
struct OperationResult {
    bool IsSuccess = false;
    std::string Message;  // why it failed
    T Result{};
};

// The publisher's identity package: one application user id per installation.
class ApplicationIdentity {
public:
    virtual ~ApplicationIdentity() = default;
    // Answers once, on a later frame, on the main thread.
    virtual void RequestAsync(std::function<void(const OperationResult<std::string>&)> done) = 0;
};

}  // namespace services
