#pragma once
// What the user is told when a request to the SMS gateway or to the SMS provider brought no
// answer to read: which host failed and how, once, in words.

#include <QString>

#include "browser/html_document.h"

namespace sms {

enum class SmsPeer { Gateway, Provider };

// Why no answer came to a request that the peer may have acted on all the same.
enum class UnknownFate {
    None,      // an answer came, or the request failed before it went out
    Stopped,   // the request was stopped before an answer came
    TimedOut,  // the peer had the request when the time-out passed
    Dropped,   // the peer had the request and ended the connection without an answer
};

UnknownFate unknownFate(const browser::HtmlDocument& document);

// How a peer that had the request left it unanswered (TimedOut or Dropped): "did not answer
// within <n> seconds", n the time-out of a request to a peer, or "ended the connection without
// an answer".
QString noAnswer(UnknownFate fate);

// The notice that the peer's host is not set, naming its setting and the settings file.
QString hostNotSetText(SmsPeer peer);
// The notice for a host that is not set, in one box.
void ShowHostNotSetUp(SmsPeer peer);

// Why the request that left `document` brought no answer: the host could not be reached, did
// not answer in time, ended the connection, or answered with an HTTP status that is no answer.
// Empty when a page with a success status came.
QString failureText(SmsPeer peer, const browser::HtmlDocument& document);

}  // namespace sms
