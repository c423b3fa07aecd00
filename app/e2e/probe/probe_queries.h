#pragma once
// The questions the suite may ask the running program, each answered from what its windows
// hold now. Positions are global screen pixels. A request is {"q": <question>, ...}.

#include <QJsonObject>

namespace probe {

QJsonObject answer(const QJsonObject& request);

}  // namespace probe
