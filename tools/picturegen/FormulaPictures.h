// The formula pictures of the check summaries: one line of the design-code
// formula on a white ground.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

struct TPlainFormulaPicture {
    QString name;    // picture name ("formulaSP260_c_1")
    QString formula; // the formula as it is drawn, "^" around an exponent
};

// Every formula picture of the member reports.
std::vector<TPlainFormulaPicture> FormulaPictures();

QImage PlainFormulaPicture(const QString &aFormula);
