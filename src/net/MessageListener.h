#pragma once
// Every endpoint of the battle protocol: takes the messages whose identity equals its Identity().

#include <string>

#include "net/Message.h"

class MessageListener {
  public:
    virtual ~MessageListener() = default;
    virtual std::string Identity() const = 0;
    virtual void onMessageReceived(const Message& message) = 0;
};
