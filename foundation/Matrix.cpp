#include "Matrix.h"

#include "BandMatrix.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

int CellCount(int rows, int cols)
{
    return rows > 0 && cols > 0 ? rows * cols : 0;
}

} // namespace

// ---- CMatrixData

CMatrixData::CMatrixData(int rows, int cols)
    : pCells(nullptr), nRows(std::max(rows, 0)), nCols(std::max(cols, 0)),
      nCount(CellCount(rows, cols)), dError(-1.0)
{
    pCells = new double[nCount > 0 ? nCount : 1]();
}

CMatrixData::CMatrixData(const CMatrixData& other)
    : pCells(nullptr), nRows(other.nRows), nCols(other.nCols), nCount(other.nCount),
      dError(-1.0)
{
    pCells = new double[nCount > 0 ? nCount : 1]();
    if (nCount > 0)
        std::memcpy(pCells, other.pCells, sizeof(double) * static_cast<size_t>(nCount));
}

CMatrixData::~CMatrixData()
{
    delete[] pCells;
}

// ---- CMatrix

CMatrix::CMatrix() : pData(new CMatrixData(1, 1)) {}

CMatrix::CMatrix(int rows, int cols) : pData(new CMatrixData(rows, cols)) {}

CMatrix::CMatrix(const CBandMatrix& band)
    : pData(new CMatrixData(band.GetOrder(), band.GetOrder()))
{
}

CMatrix::CMatrix(const CMatrix& other) : pData(new CMatrixData(*other.pData)) {}

CMatrix& CMatrix::operator=(const CMatrix& other)
{
    if (this != &other) {
        CMatrixData* copy = new CMatrixData(*other.pData);
        delete pData;
        pData = copy;
    }
    return *this;
}

CMatrix::~CMatrix()
{
    delete pData;
}

double& CMatrix::operator()(int i, int j)
{
    pData->dError = -1.0;
    if (i >= 1 && i <= pData->nRows && j >= 1 && j <= pData->nCols)
        return pData->pCells[(i - 1) * pData->nCols + (j - 1)];
    return pData->dError;
}

double CMatrix::operator()(int i, int j) const
{
    pData->dError = -1.0;
    if (i >= 1 && i <= pData->nRows && j >= 1 && j <= pData->nCols)
        return pData->pCells[(i - 1) * pData->nCols + (j - 1)];
    return -1.0;
}

void CMatrix::Reset()
{
    *this = CMatrix();
}

CMatrix CMatrix::operator+(const CMatrix& b) const
{
    CMatrix r(GetRows(), GetCols());
    for (int i = 1; i <= GetRows(); ++i)
        for (int j = 1; j <= GetCols(); ++j)
            r(i, j) = (*this)(i, j) + b(i, j);
    return r;
}

CMatrix CMatrix::operator-(const CMatrix& b) const
{
    CMatrix r(GetRows(), GetCols());
    for (int i = 1; i <= GetRows(); ++i)
        for (int j = 1; j <= GetCols(); ++j)
            r(i, j) = (*this)(i, j) - b(i, j);
    return r;
}

CMatrix CMatrix::Scale(double s) const
{
    CMatrix r(*this);
    for (int k = 0; k < r.pData->nCount; ++k)
        r.pData->pCells[k] *= s;
    return r;
}

CMatrix CMatrix::operator*(const CMatrix& b) const
{
    const int rows = GetRows(), inner = GetCols(), cols = b.GetCols();
    CMatrix r(rows, cols);
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j) {
            double sum = 0.0;
            for (int k = 1; k <= inner; ++k)
                sum += (*this)(i, k) * b(k, j);
            r(i, j) = sum;
        }
    return r;
}

CVector CMatrix::MultiplyVector(const CVector& x) const
{
    const int rows = GetRows(), cols = std::min(GetCols(), x.nCount);
    CVector y(rows);
    for (int i = 1; i <= rows; ++i) {
        double sum = 0.0;
        for (int j = 1; j <= cols; ++j)
            sum += (*this)(i, j) * x.pValues[j - 1];
        y.pValues[i - 1] = sum;
    }
    return y;
}

CMatrix CMatrix::Transpose() const
{
    CMatrix r(GetCols(), GetRows());
    for (int i = 1; i <= GetRows(); ++i)
        for (int j = 1; j <= GetCols(); ++j)
            r(j, i) = (*this)(i, j);
    return r;
}

double CMatrix::Determinant() const
{
    const CMatrix& a = *this;
    if (GetRows() != GetCols())
        return 0.0;
    switch (GetRows()) {
    case 1:
        return a(1, 1);
    case 2:
        return a(1, 1) * a(2, 2) - a(2, 1) * a(1, 2);
    case 3:
        // Sarrus's rule; the order of the terms is kept so that printed
        // determinants agree to the last digit with the course's figures.
        return a(1, 3) * a(2, 1) * a(3, 2) + a(3, 3) * a(1, 1) * a(2, 2) +
               a(1, 2) * a(3, 1) * a(2, 3) - a(2, 2) * a(3, 1) * a(1, 3) -
               a(1, 2) * a(2, 1) * a(3, 3) - a(3, 2) * a(1, 1) * a(2, 3);
    default:
        return 0.0;
    }
}

CMatrix CMatrix::Inverse() const
{
    const CMatrix& a = *this;
    const int n = GetRows();
    if (n != GetCols() || n < 2 || n > 3)
        return CMatrix(*this);
    const double d = Determinant();
    if (d == 0.0)
        return CMatrix(*this);
    const double f = 1.0 / d;
    CMatrix r(n, n);
    if (n == 2) {
        r(1, 1) = a(2, 2) * f;
        r(2, 2) = a(1, 1) * f;
        r(1, 2) = -a(1, 2) * f;
        r(2, 1) = -a(2, 1) * f;
        return r;
    }
    // Cell (i, j) of the inverse is the cofactor of a(j, i) over d.
    r(1, 1) = (a(2, 2) * a(3, 3) - a(2, 3) * a(3, 2)) * f;
    r(1, 2) = -(a(1, 2) * a(3, 3) - a(1, 3) * a(3, 2)) * f;
    r(1, 3) = (a(1, 2) * a(2, 3) - a(1, 3) * a(2, 2)) * f;
    r(2, 1) = -(a(2, 1) * a(3, 3) - a(2, 3) * a(3, 1)) * f;
    r(2, 2) = (a(1, 1) * a(3, 3) - a(1, 3) * a(3, 1)) * f;
    r(2, 3) = -(a(1, 1) * a(2, 3) - a(1, 3) * a(2, 1)) * f;
    r(3, 1) = (a(2, 1) * a(3, 2) - a(2, 2) * a(3, 1)) * f;
    r(3, 2) = -(a(1, 1) * a(3, 2) - a(1, 2) * a(3, 1)) * f;
    r(3, 3) = (a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1)) * f;
    return r;
}

void CMatrix::AddBlock(int r, int c, const CMatrix& m)
{
    for (int i = 1; i <= m.GetRows(); ++i)
        for (int j = 1; j <= m.GetCols(); ++j)
            (*this)(r + i - 1, c + j - 1) += m(i, j);
}

// ---- CIntMatrixData

CIntMatrixData::CIntMatrixData(int rows, int cols)
    : pCells(nullptr), nRows(std::max(rows, 0)), nCols(std::max(cols, 0)),
      nCount(CellCount(rows, cols)), nError(-1)
{
    pCells = new int[nCount > 0 ? nCount : 1]();
}

CIntMatrixData::CIntMatrixData(const CIntMatrixData& other)
    : pCells(nullptr), nRows(other.nRows), nCols(other.nCols), nCount(other.nCount), nError(-1)
{
    pCells = new int[nCount > 0 ? nCount : 1]();
    if (nCount > 0)
        std::memcpy(pCells, other.pCells, sizeof(int) * static_cast<size_t>(nCount));
}

CIntMatrixData::~CIntMatrixData()
{
    delete[] pCells;
}

// ---- CIntMatrix

CIntMatrix::CIntMatrix() : pData(new CIntMatrixData(1, 1)) {}

CIntMatrix::CIntMatrix(int rows, int cols) : pData(new CIntMatrixData(rows, cols)) {}

CIntMatrix::CIntMatrix(const CIntMatrix& other) : pData(new CIntMatrixData(*other.pData)) {}

CIntMatrix& CIntMatrix::operator=(const CIntMatrix& other)
{
    if (this != &other) {
        CIntMatrixData* copy = new CIntMatrixData(*other.pData);
        delete pData;
        pData = copy;
    }
    return *this;
}

CIntMatrix::~CIntMatrix()
{
    delete pData;
}

int& CIntMatrix::operator()(int i, int j)
{
    pData->nError = -1;
    if (i >= 1 && i <= pData->nRows && j >= 1 && j <= pData->nCols)
        return pData->pCells[(i - 1) * pData->nCols + (j - 1)];
    return pData->nError;
}

int CIntMatrix::operator()(int i, int j) const
{
    pData->nError = -1;
    if (i >= 1 && i <= pData->nRows && j >= 1 && j <= pData->nCols)
        return pData->pCells[(i - 1) * pData->nCols + (j - 1)];
    return -1;
}

void CIntMatrix::Reset()
{
    *this = CIntMatrix();
}

CIntMatrix CIntMatrix::Transpose() const
{
    CIntMatrix r(GetCols(), GetRows());
    for (int i = 1; i <= GetRows(); ++i)
        for (int j = 1; j <= GetCols(); ++j)
            r(j, i) = (*this)(i, j);
    return r;
}

// ---- CIntVector

CIntVector::CIntVector(int n) : pData(new CIntMatrixData(n, 1)) {}

CIntVector::CIntVector(const CIntVector& other) : pData(new CIntMatrixData(*other.pData)) {}

CIntVector& CIntVector::operator=(const CIntVector& other)
{
    if (this != &other) {
        CIntMatrixData* copy = new CIntMatrixData(*other.pData);
        delete pData;
        pData = copy;
    }
    return *this;
}

CIntVector::~CIntVector()
{
    delete pData;
}

int& CIntVector::operator()(int i)
{
    pData->nError = -1;
    if (i >= 1 && i <= pData->nRows)
        return pData->pCells[i - 1];
    return pData->nError;
}

int CIntVector::operator()(int i) const
{
    pData->nError = -1;
    if (i >= 1 && i <= pData->nRows)
        return pData->pCells[i - 1];
    return -1;
}

void CIntVector::Reset()
{
    *this = CIntVector(1);
}

// ---- CVector

CVector::CVector() : nCount(0), pValues(nullptr) {}

CVector::CVector(int n) : nCount(n > 0 ? n : 0), pValues(nullptr)
{
    if (nCount > 0)
        pValues = new double[nCount]();
}

CVector::CVector(const CVector& other) : nCount(other.nCount), pValues(nullptr)
{
    if (nCount > 0) {
        pValues = new double[nCount];
        std::memcpy(pValues, other.pValues, sizeof(double) * static_cast<size_t>(nCount));
    }
}

CVector::CVector(CVector&& other) noexcept : nCount(other.nCount), pValues(other.pValues)
{
    other.nCount = 0;
    other.pValues = nullptr;
}

CVector& CVector::operator=(const CVector& other)
{
    if (this == &other)
        return *this;
    if (other.nCount == 0) {
        delete[] pValues;
        pValues = nullptr;
        nCount = 0;
        return *this;
    }
    if (nCount != other.nCount) {
        double* fresh = new double[other.nCount];
        delete[] pValues;
        pValues = fresh;
        nCount = other.nCount;
    }
    std::memcpy(pValues, other.pValues, sizeof(double) * static_cast<size_t>(nCount));
    return *this;
}

CVector& CVector::operator=(CVector&& other) noexcept
{
    if (this != &other) {
        delete[] pValues;
        nCount = other.nCount;
        pValues = other.pValues;
        other.nCount = 0;
        other.pValues = nullptr;
    }
    return *this;
}

CVector::~CVector()
{
    delete[] pValues;
}

CVector CVector::operator+(const CVector& b) const
{
    CVector r(*this);
    const int n = std::min(nCount, b.nCount);
    for (int k = 0; k < n; ++k)
        r.pValues[k] += b.pValues[k];
    return r;
}

CVector CVector::operator-(const CVector& b) const
{
    CVector r(*this);
    const int n = std::min(nCount, b.nCount);
    for (int k = 0; k < n; ++k)
        r.pValues[k] -= b.pValues[k];
    return r;
}

double CVector::Norm(int type) const
{
    if (type <= 3) {
        double sum = 0.0;
        for (int k = 0; k < nCount; ++k)
            sum += pValues[k] * pValues[k];
        return std::sqrt(sum);
    }
    double largest = 0.0;
    for (int k = 0; k < nCount; ++k)
        largest = std::max(largest, std::fabs(pValues[k]));
    return largest;
}

double CVector::Normalize()
{
    const double norm = Norm(1);
    if (norm != 0.0)
        for (int k = 0; k < nCount; ++k)
            pValues[k] /= norm;
    return norm;
}
