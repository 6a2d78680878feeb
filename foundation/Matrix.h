// Dense matrices and vectors addressed from 1, as the course writes its
// formulas: CMatrix (doubles), CIntMatrix and CIntVector (ints), CVector.
//
// Every handle owns its own body; copies and assignments are deep.
// Access rule of the matrices: every call of operator() first sets the
// body's error cell to -1.0 (-1 for ints); an index outside the shape then
// yields that error cell, so a read outside reads -1.0 and a write outside is
// lost at the next access. Nothing outside the storage is ever touched.
#pragma once

class CBandMatrix;
class CVector;

// Storage body of a CMatrix: nRows x nCols doubles, row after row; cell
// (i, j) (from 1) is pCells[(i - 1) * nCols + (j - 1)].
class CMatrixData {
public:
    // Cells are set to 0.0. Negative sizes count as 0.
    CMatrixData(int rows, int cols);
    CMatrixData(const CMatrixData& other);
    CMatrixData& operator=(const CMatrixData&) = delete;
    ~CMatrixData();

    double* pCells;
    int nRows;
    int nCols;
    int nCount;
    double dError;
};

class CMatrix {
public:
    // A 1 x 1 matrix holding 0.0.
    CMatrix();
    // rows x columns, every cell 0.0.
    CMatrix(int rows, int cols);
    // A square zero matrix of the band matrix's order; values are not copied.
    explicit CMatrix(const CBandMatrix& band);
    CMatrix(const CMatrix& other);
    CMatrix& operator=(const CMatrix& other);
    ~CMatrix();

    int GetRows() const { return pData->nRows; }
    int GetCols() const { return pData->nCols; }

    // Cell (i, j), both from 1, under the access rule above.
    double& operator()(int i, int j);
    // Reading form: the cell, or -1.0 outside the matrix.
    double operator()(int i, int j) const;

    // Back to a 1 x 1 matrix holding 0.0.
    void Reset();

    // Element-wise sum and difference in this matrix's shape. Cells missing
    // from a smaller right operand read as -1.0 by the access rule.
    CMatrix operator+(const CMatrix& b) const;
    CMatrix operator-(const CMatrix& b) const;
    // Every cell multiplied by s.
    CMatrix Scale(double s) const;
    // This (r x m) times b: r x b.GetCols(); the sum runs over this matrix's
    // columns and rows of b beyond its own read -1.0 by the access rule.
    CMatrix operator*(const CMatrix& b) const;
    // This matrix times x: GetRows() elements. Elements beyond the end of a
    // shorter x count as 0.0.
    CVector MultiplyVector(const CVector& x) const;
    CMatrix Transpose() const;
    // Determinant of a square 1 x 1, 2 x 2 or 3 x 3 matrix; 0.0 otherwise.
    double Determinant() const;
    // Inverse of a square 2 x 2 or 3 x 3 matrix by its adjugate; any other
    // shape, and a matrix whose determinant is 0.0, yields an unchanged copy.
    CMatrix Inverse() const;
    // this(r + i - 1, c + j - 1) += m(i, j) for every cell of m (r, c from 1);
    // cells that fall outside this matrix are dropped.
    void AddBlock(int r, int c, const CMatrix& m);

    CMatrixData* pData; // owned
};

// Storage body of CIntMatrix and CIntVector, laid out as CMatrixData.
class CIntMatrixData {
public:
    CIntMatrixData(int rows, int cols);
    CIntMatrixData(const CIntMatrixData& other);
    CIntMatrixData& operator=(const CIntMatrixData&) = delete;
    ~CIntMatrixData();

    int* pCells;
    int nRows;
    int nCols;
    int nCount;
    int nError;
};

class CIntMatrix {
public:
    // A 1 x 1 matrix holding 0.
    CIntMatrix();
    // rows x columns, every cell 0.
    CIntMatrix(int rows, int cols);
    CIntMatrix(const CIntMatrix& other);
    CIntMatrix& operator=(const CIntMatrix& other);
    ~CIntMatrix();

    int GetRows() const { return pData->nRows; }
    int GetCols() const { return pData->nCols; }

    // Cell (i, j), both from 1; outside the matrix the error cell, set to -1.
    int& operator()(int i, int j);
    int operator()(int i, int j) const;

    // Back to a 1 x 1 matrix holding 0.
    void Reset();
    CIntMatrix Transpose() const;

    CIntMatrixData* pData; // owned
};

// Integer column of n elements (body with nRows = n, nCols = 1).
class CIntVector {
public:
    // n elements, all 0. The default is one element.
    explicit CIntVector(int n = 1);
    CIntVector(const CIntVector& other);
    CIntVector& operator=(const CIntVector& other);
    ~CIntVector();

    int GetCount() const { return pData->nRows; }

    // Element i, from 1; outside 1..n the error cell, set to -1.
    int& operator()(int i);
    int operator()(int i) const;

    // Back to one element holding 0.
    void Reset();

    CIntMatrixData* pData; // owned
};

// Vector of doubles. Element k (from 1) is pValues[k - 1]; operator() and
// callers that use pValues directly do not check k.
class CVector {
public:
    // Empty: nCount 0, pValues null.
    CVector();
    // n elements, all 0.0 (n <= 0 gives an empty vector).
    explicit CVector(int n);
    CVector(const CVector& other);
    CVector(CVector&& other) noexcept;
    // An empty source empties this vector and frees its storage; otherwise the
    // storage is reallocated when the sizes differ and the values copied.
    CVector& operator=(const CVector& other);
    CVector& operator=(CVector&& other) noexcept;
    ~CVector();

    int GetCount() const { return nCount; }

    // Element k, from 1; not checked.
    double& operator()(int k) { return pValues[k - 1]; }
    double operator()(int k) const { return pValues[k - 1]; }

    // Element-wise sum and difference, in this vector's size; elements beyond
    // the end of a shorter b count as 0.0.
    CVector operator+(const CVector& b) const;
    CVector operator-(const CVector& b) const;

    // Types up to 3: the Euclidean norm; larger types: the largest absolute
    // value. 0.0 for an empty vector.
    double Norm(int type) const;
    // Divides every element by the Euclidean norm and returns the norm; a
    // vector of norm 0.0 is left as it is.
    double Normalize();

    int nCount;
    double* pValues; // owned; null when nCount is 0
};
