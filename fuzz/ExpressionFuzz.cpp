/*
 * Evaluates each input's two decodings in both angle modes on one shared parser, aborting at the
 * first inconsistent code and value.
 */
#include "fuzz/ExpressionFuzz.h"

#include "Gui/Calculator/ExpressionParser.h"

#include <QString>

#include <cmath>
#include <cstdlib>

namespace {
void Check(CExpressionParser& parser, const QString& text)
{
    for (bool radians : {false, true}) {
        parser.m_bRadians = radians;
        // Starts outside the accepted range, so an Evaluate that never sets the code aborts too.
        int code = 1;
        const double v = parser.Evaluate(text, &code);
        const bool sound = code <= 0 && code >= CExpressionParser::ExpressionTooLong
                           && (code == 0 ? std::isfinite(v) : v == 0.0);
        if (!sound)
            std::abort();
    }
}
}  // namespace

int ExpressionFuzzOne(const uint8_t* data, size_t size)
{
    // Kept across inputs, so Check sets the angle mode before every evaluation.
    static CExpressionParser parser;
    const char* bytes = reinterpret_cast<const char*>(data);
    Check(parser, QString::fromLatin1(bytes, int(size)));
    Check(parser, QString::fromUtf8(bytes, int(size)));
    return 0;
}
