/*
 * Puts the text of each listed notice in both languages into one set, so a shared or missing text
 * shows up there, then checks that the lookup without a language gives the same text as the one
 * told the language just set.
 */
#include "state/TextoAvisosGuardado.h"

#include <gtest/gtest.h>

#include <set>

#include "state/TextoJuego.h"

namespace {

using Notice = eng::Store::Notice;
constexpr Notice kAvisos[] = {Notice::NotOpened, Notice::MovedAside, Notice::SaveFailing, Notice::SavedAgain};

TEST(TextoAvisosGuardado, EachNoticeHasItsOwnTextInBothLanguagesAndFollowsTheCurrentOne) {
    std::set<std::string> distintos;
    for (Notice n : kAvisos) {
        distintos.insert(TextoAvisosGuardado::Texto(n, 0));
        distintos.insert(TextoAvisosGuardado::Texto(n, 1));
    }
    // Four notices in two languages give eight entries; two equal texts would merge and lower the
    // count.
    EXPECT_EQ(distintos.size(), 8u);
    EXPECT_EQ(distintos.count(""), 0u);

    TextoJuego::EstablecerIdioma(1);
    EXPECT_EQ(TextoAvisosGuardado::Texto(Notice::SaveFailing), TextoAvisosGuardado::Texto(Notice::SaveFailing, 1));
    TextoJuego::EstablecerIdioma(0);
    EXPECT_EQ(TextoAvisosGuardado::Texto(Notice::SaveFailing), TextoAvisosGuardado::Texto(Notice::SaveFailing, 0));
}

}  // namespace
