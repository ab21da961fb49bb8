#pragma once

#include "AlarmScheme/IAlarmSchemeStore.h"

#include <QObject>
#include <QSharedPointer>

// The host's scheme store. Its store operations sit in the interface part that follows the
// QObject part, 16 bytes into the object. No meta-object macro: these declarations are headers
// only and no target runs moc over them.
class AlarmSchemeManager : public QObject, public IAlarmSchemeStore
{
public:
    // The store; the caller releases the pointer right after its call.
    static QSharedPointer<AlarmSchemeManager> Instance();

protected:
    explicit AlarmSchemeManager(QObject* parent = nullptr) : QObject(parent) {}
};
