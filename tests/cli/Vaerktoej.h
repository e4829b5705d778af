// Runs the built tool as a subprocess, and writes records as its input lines.
#pragma once

#include "state/Stofpost.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>

namespace vexa::test {

struct Koersel {
    int udfald = -1;
    QByteArray ud;
    QByteArray fejl;
    QList<QByteArray> udLinjer() const;
    QList<QByteArray> fejlLinjer() const;
};

/// Runs `vexanomi-cli` with `argumenter`, feeding `ind` to standard input.
Koersel KoerVaerktoej(const QStringList& argumenter, const QByteArray& ind = {});

/// The record as the tool reads and writes it.
QJsonObject StofSomJson(const Stofpost& stof);

/// One input line {"record": REC}.
QByteArray PostLinje(const Stofpost& stof);

} // namespace vexa::test
