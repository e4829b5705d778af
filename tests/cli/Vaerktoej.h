// Runs the built tool as a subprocess, and writes records as its input lines.
#pragma once

#include "state/Stofpost.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <string>
#include <vector>

namespace vexa::test {

struct Koersel {
    int udfald = -1;
    QByteArray ud;
    QByteArray fejl;
    QList<QByteArray> udLinjer() const;
    QList<QByteArray> fejlLinjer() const;
};

/// Runs `vexanomi-cli` with `argumenter`, feeding `ind` to standard input.
/// A run that takes longer than `fristMs` is ended and gives `udfald` -1.
Koersel KoerVaerktoej(const QStringList& argumenter, const QByteArray& ind = {},
                      int fristMs = 120000);

/// Runs `vexanomi-cli` as `KoerVaerktoej` does, but as on a disk that is full
/// once a file holds `filgraense` bytes: writing beyond fails with "File too
/// large" (RLIMIT_FSIZE, its signal ignored) in the tool and what it starts.
Koersel KoerVaerktoejPaaFuldDisk(const QStringList& argumenter, const QByteArray& ind,
                                 long filgraense);

/// Runs `vexanomi-cli` with arguments given as bytes, exactly as a shell
/// passes them (file names need not be valid UTF-8), with no input.
Koersel KoerVaerktoejMedBytes(const std::vector<std::string>& argumenter);

/// The record as the tool reads and writes it.
QJsonObject StofSomJson(const Stofpost& stof);

/// One input line {"record": REC}.
QByteArray PostLinje(const Stofpost& stof);

/// One output line read as a JSON object; a line that is not JSON fails the
/// test.
QJsonObject objekt(const QByteArray& linje);

} // namespace vexa::test
