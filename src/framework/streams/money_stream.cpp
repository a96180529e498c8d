/*
 * Keeps a transaction's optional details in a parameter map that is created on the first write,
 * and hands out the global subject for transactions.
 */
#include "framework/streams/money_stream.h"

#include "base/global.h"

namespace bonko::inline DataSystem::inline Money {
namespace {

// Readers and writers share these keys, so a value that was set is found again.
constexpr const char* kWhere = "where";
constexpr const char* kReason = "reason";

// A distinct type gives this stream a global of its own.
struct Transactions : Subject<MoneyTransactionData> {};

// A missing map and a missing key both give nothing, while an empty text that was set comes back
// as empty text.
std::optional<std::string> Read(const std::optional<MoneyParameters>& parameters, const std::string& key)
{
    if (parameters && parameters->contains(key))
        return parameters->at(key);
    return std::nullopt;
}

// Setting a place and then a reason leaves two entries in one map; setting the place again
// replaces only that entry.
void Write(std::optional<MoneyParameters>& parameters, const std::string& key, std::string value)
{
    (parameters ? *parameters : parameters.emplace())[key] = std::move(value);
}

}

std::optional<std::string> MoneyTransactionData::where() const
{
    return Read(parameters, kWhere);
}

std::optional<std::string> MoneyTransactionData::reason() const
{
    return Read(parameters, kReason);
}

void MoneyTransactionData::SetWhere(std::string where)
{
    Write(parameters, kWhere, std::move(where));
}

void MoneyTransactionData::SetReason(std::string reason)
{
    Write(parameters, kReason, std::move(reason));
}

Subject<MoneyTransactionData>& MoneyStream::onTransaction()
{
    return Global<Transactions>();
}

}
