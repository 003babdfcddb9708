// The name of a summary row as the summary page of a task's results shows
// it: the text of its Check column in the interface language.
#pragma once

#include <cstdint>

#include <QString>

// The Check text of the row of block aBlock ("1", "2", ..., "1eff") in the
// summary template of the task aModule ("MemberTension", "MemberColumn",
// "MemberBeamColumn") and the code aNorms, read from the language resource
// file of the interface language, in plain characters (the sub- and
// superscript markers dropped: "N.Ed./N.c,Rd." reads "NEd/Nc,Rd"). Empty when
// the resource file, the template or the row is missing.
QString SummaryCheckText(const QString &aModule, std::uint8_t aNorms, const QString &aBlock);
