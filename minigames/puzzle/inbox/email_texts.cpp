// Scene data of the inbox: the texts of genuine and of phishing emails.
#include "minigames/puzzle/inbox/email_texts.hpp"

namespace puzzle {

// The list is built on the first call and kept until the program ends, so the returned reference
// stays valid; InboxScene copies it into the controller's scene data. Its length may change
// freely, because the controller draws an index within the current size.
const std::vector<EmailText>& EmailTexts::Genuine() {
    // Keep these texts free of the words InboxPlayer::ReadsLikePhishing looks for: a genuine mail
    // saying "click" would be swiped left as phishing.
    static const std::vector<EmailText> texts = {
        {"Team lunch on Friday", "We booked the usual table for noon. See you all there!"},
        {"Vault inspection moved", "The yearly inspection is now on Thursday at 10 am."},
        {"New coffee machine", "The break room has a new coffee machine. Enjoy!"},
        {"Notes from the meeting", "Here is a summary of this morning's branch meeting."},
        {"Holiday opening hours", "The branch closes at 2 pm on the 24th of December."},
        {"Welcome, Sam!", "Please welcome Sam, who joins the counter team today."},
        {"Birthday cake at three", "Join us in the kitchen for Maria's birthday cake."},
        {"Parking lot repaint", "Please park on the street side on Monday morning."},
        {"Training on Wednesday", "Your customer service course starts at 9 in room 2."},
        {"Thank you note", "A customer wrote in to thank you for your kind help."},
    };
    return texts;
}

const std::vector<EmailText>& EmailTexts::Phishing() {
    // Each entry trips ReadsLikePhishing by its words alone, even without the skull picture: "gift
    // cards" contains the phrase "gift card", and "invoice.exe" contains ".exe".
    static const std::vector<EmailText> texts = {
        {"URGENT: account suspended", "Verify your password now at secure-bank-login.xyz"},
        {"You won a $1,000 prize!", "Click here and enter your card PIN to claim it."},
        {"From the CEO: gift cards", "Buy $500 in gift cards today and keep it secret."},
        {"Password expires today", "Click this link and type your old password: bnk-help.ru"},
        {"Lottery winner!!!", "Send your bank details to claim 5,000,000 dollars."},
        {"Security alert", "Confirm your PIN immediately or lose all access."},
        {"Free cruise for you", "Just wire a small fee to book your prize trip."},
        {"Invoice overdue", "Open the attached invoice.exe now to avoid a penalty."},
    };
    return texts;
}

}  // namespace puzzle
