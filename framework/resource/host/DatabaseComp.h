#pragma once

#include "framework/host/BaseComp.h"

namespace ZellStage::Runtime {

/// What DatabaseComp's setting may name. The storage, the meaning of `operation` and what the results count are the
/// helper's own affair; the framework brings none.
class BaseDatabaseHelper : public Engine::Component {
public:
    using Texts = std::vector<std::string>;

    /// A list with a map for each row.
    [[nodiscard]] virtual Base::Value GetAllData(const std::string& databasePath, const std::string& tableName) = 0;
    virtual int UpdateValues(const std::string& databasePath, const std::string& tableName, const Texts& colNames,
                             const Texts& colValues, const std::string& operation) = 0;
    virtual int DeleteValues(const std::string& databasePath, const std::string& tableName,
                             const std::string& operation) = 0;
    virtual int InsertValue(const std::string& databasePath, const std::string& tableName, const Texts& values) = 0;
};

/// Hands table operations to a helper. They throw until InitDatabaseHelper has succeeded.
class DatabaseComp final : public BaseComp {
public:
    using Texts = BaseDatabaseHelper::Texts;

    void DeclareFields(Base::Fields& fields) override { fields("databaseHelperTypeName", m_DatabaseHelperTypeName); }

    void InitDatabaseHelper();

    /// M is a record with DeclareFields.
    template <class M>
    [[nodiscard]] std::vector<M> GetAllData(const std::string& databasePath, const std::string& tableName) {
        return Base::FromValue<std::vector<M>>(m_DatabaseHelper->GetAllData(databasePath, tableName),
                                               Base::FieldContext::Mode::Lenient);
    }
    int UpdateValues(const std::string& databasePath, const std::string& tableName, const Texts& colNames,
                     const Texts& colValues, const std::string& operation) {
        return m_DatabaseHelper->UpdateValues(databasePath, tableName, colNames, colValues, operation);
    }
    int InsertValue(const std::string& databasePath, const std::string& tableName, const Texts& values) {
        return m_DatabaseHelper->InsertValue(databasePath, tableName, values);
    }
    int DeleteValue(const std::string& databasePath, const std::string& tableName, const std::string& operation) {
        return m_DatabaseHelper->DeleteValues(databasePath, tableName, operation);
    }

private:
    std::string m_DatabaseHelperTypeName = "ZellStage.Runtime.DefaultDatabaseHelper";
    Base::Ref<BaseDatabaseHelper> m_DatabaseHelper;
};

} // namespace ZellStage::Runtime
