#pragma once

#include <QList>
#include <QString>

// Field values that a shell, a launcher or a careless encoder would read
// something into, each with a name for a test row.
struct TrickyValue {
    const char *name;
    QString value;
};

QList<TrickyValue> trickyValues();

// 10,000 characters mixing separators, percent signs, backslashes, line
// breaks and characters outside ASCII.
QString longMixedValue();
