#pragma once
#include <QString>
#include <cstdint>

// Bytes as upper-case hexadecimal text for log lines.
class CHexDump
{
public:
    // " XX " for one byte.
    static QString ToHexString(const unsigned char* byte);
    // prefix followed by "XX " per byte.
    static QString ToHexStringTx(QString& prefix, const unsigned char* data, int n);
    // "XX " per byte.
    static QString ToHexStringRx(const unsigned char* data, int n);
};

// Packed BCD, one decimal digit per nibble, units lowest.
uint8_t BcdToBinary(int bcd);
int BinaryToBcd(uint16_t value);
