/*
 * Turns bytes into hexadecimal text and converts between packed BCD and binary numbers. The
 * functions keep no state between calls.
 */
#include "Core/Protocols/HexDump.h"

namespace {
void AppendHex(QString& s, unsigned char b)
{
    static const char digits[] = "0123456789ABCDEF";
    s += QLatin1Char(digits[b >> 4]);
    s += QLatin1Char(digits[b & 0x0F]);
}
}  // namespace

QString CHexDump::ToHexString(const unsigned char* byte)
{
    QString s(QLatin1Char(' '));
    AppendHex(s, *byte);
    s += QLatin1Char(' ');
    return s;
}

QString CHexDump::ToHexStringTx(QString& prefix, const unsigned char* data, int n)
{
    QString s = prefix;
    // Each byte takes three characters; a negative n reserves nothing extra and leaves just the
    // prefix.
    s.reserve(s.size() + 3 * qMax(n, 0));
    for (int i = 0; i < n; ++i) {
        AppendHex(s, data[i]);
        s += QLatin1Char(' ');
    }
    return s;
}

QString CHexDump::ToHexStringRx(const unsigned char* data, int n)
{
    QString empty;
    return ToHexStringTx(empty, data, n);
}

uint8_t BcdToBinary(int bcd)
{
    // Unsigned, so the shift brings in zeros and the loop ends for a negative argument too. 0x59
    // gives 9 + 5 * 10 = 59; the result is cut to eight bits.
    unsigned v = unsigned(bcd);
    unsigned result = 0;
    unsigned factor = 1;
    while (v) {
        result += (v & 0x0F) * factor;
        factor *= 10;
        v >>= 4;
    }
    return uint8_t(result);
}

int BinaryToBcd(uint16_t value)
{
    int result = 0;
    int shift = 0;
    unsigned v = value;
    while (v) {
        // 59 puts 9 in the lowest nibble and 5 in the next, giving 0x59. The largest input has
        // five digits, so 20 bits are enough.
        result |= int(v % 10) << shift;
        v /= 10;
        shift += 4;
    }
    return result;
}
