#pragma once

// A fresh folder and the built-in catalogue for each test of game rules files.
#include "catalogue/catalogue.h"
#include "catalogue/rules.h"
#include "ini_test_support.h"

namespace vexa::test {

class RulesFileTest : public IniFileTest
{
protected:
    void SetUp() override
    {
        IniFileTest::SetUp();
        InitLotteries();
    }

    // The catalogue made anew with this one file, rules.ini, laid over it.
    RulesReport apply(const QByteArray& bytes)
    {
        return InitLotteries({fileWith(bytes, QStringLiteral("rules.ini"))});
    }

    static const Lotto& lottery(const char* key)
    {
        return *colLotteries.Find(QString::fromLatin1(key));
    }
};

} // namespace vexa::test
