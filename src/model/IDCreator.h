#pragma once
// The holder of the counter from which visitor type numbers are handed out.

class CIDCreator
{
public:
    explicit CIDCreator(int counter) : m_Counter(counter) {}
    virtual ~CIDCreator() = default;

    virtual int GetCounter() const;
    virtual void SetCounter(int value);

private:
    int m_Counter;
};

// The program's one instance; its counter starts at 1 and only grows.
CIDCreator& GetIDCreator();
