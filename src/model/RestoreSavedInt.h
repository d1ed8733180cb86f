#pragma once
// Writes a saved value back into an int variable when the scope ends, so that a flag
// set for the time of a data exchange is restored on every way out.

class RestoreSavedInt
{
public:
    RestoreSavedInt(int savedValue, int* pVariable) : m_SavedValue(savedValue), m_pVariable(pVariable) {}
    ~RestoreSavedInt();
    RestoreSavedInt(const RestoreSavedInt&) = delete;
    RestoreSavedInt& operator=(const RestoreSavedInt&) = delete;

private:
    int m_SavedValue;
    int* m_pVariable;
};
