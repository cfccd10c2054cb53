// What LocalizationComponent writes into: any component of a text widget's object that can take
// a whole string. Stands in until the interface widgets offer their own text component.
#pragma once
#include <string>

class ITextSink {
public:
    virtual ~ITextSink() = default;
    virtual void SetText(const std::string& text) = 0;
};
