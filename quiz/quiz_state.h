#pragma once

#include "quiz/int16.h"

#include <QString>

namespace quiz {

// Every quiz value of the main window, created with it and gone with it. Numbers start
// at 0, texts empty and flags false.
struct QuizState {
    QString pStartTime;    // date, " - Start: ", time of day
    Int16 pAnswer = 0;     // expected answer of the problem on screen
    Int16 pUpperBound = 0; // number upper limit, never below 5 once started
    Int16 pScore = 0;      // percent score, 0 to 100
    Int16 pCntTotal = 0;   // problems counted
    Int16 pCntCorrect = 0; // correct answers counted
    QString pResult;       // grade comment
    Int16 pExitAttempt = 0;
    Int16 pMultTable = 0; // times table chosen, 1 to 12
    Int16 pLastPrb = 0;   // factor of the previous times-table problem
    Flag pRandomTT = kFlagFalse;

    // Values that single procedures keep from one call to the next; each is read and
    // written only by the procedure named.
    Int16 WrongTries = 0; // answer check: wrong answers since it last moved on
    Int16 TTFactor = 0;   // NewTTProblem: factor of the current drill problem
    Int16 TTTable = 0;    // NewTTProblem: table of the current drill problem
    Int16 TTLow = 0;      // NewTTProblem: lowest factor of the mixed order
    Int16 LastNum1 = 0;   // NewProblem: first operand of the previous mixed problem
    Int16 LastNum2 = 0;   // NewProblem: second operand of the previous mixed problem
};

} // namespace quiz
