#pragma once
#include "minigames/desk/atm/atm_process_type.hpp"
#include "minigames/desk/keypad/key_pad_type.hpp"
#include "minigames/desk/signature/sign_hub.hpp"
#include "platform/event/event.hpp"

namespace desk {

class Document;

// The ATM scene's hub: the customer, the machine, its screen and keypad, the interface and
// the signature pad talk through it. It lives and dies with the scene. SignCompleted comes
// from SignHub and is raised by the signing canvas alone.
class ATMEventManager final : public SignSceneHub<ATMEventManager> {
public:
    platform::Event<KeyPadType> KeyPadButtonPressed;
    platform::Event<> EntryCompleted;
    platform::Event<> InvalidEntrySubmitted;
    // The scene's own; the scene controller turns it into the global one.
    platform::Event<> TaskCompleted;
    platform::Event<> TaskFailed;
    platform::Event<ATMProcessType> ProcessStarted;
    platform::Event<> BillDeposited;
    platform::Event<> CardInserted;
    platform::Event<> CustomerTurnedToAtm;
    platform::Event<> InsertingStarted;
    platform::Event<> ATMRetryButtonPressed;
    platform::Event<Document&> ShowCheckAnimationCompleted;
    platform::Event<> CheckReadyForInsert;
    platform::Event<> CheckInserted;
};

}  // namespace desk
