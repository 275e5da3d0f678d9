// GLPK's functions as Balance Exactly calls them, forwarding to the library opened on the first
// call (see platform/shared_library.h): a start that balances nothing exactly never maps GLPK and
// the libraries it needs. A function the solver starts to use is added here as the others are.
// Compiled with hidden visibility: these definitions never stand in for GLPK's own.

#include <glpk.h>

#include <cstdio>

#include "menu/exact_balance_model.h"
#include "platform/shared_library.h"

namespace dietorix {
namespace {

SharedLibrary& Glpk() {
  static SharedLibrary library(DIETORIX_GLPK_SONAME);
  return library;
}

// Without the solver the menu is left as it was, with the message of a solver that failed; the
// reason is written once to the standard error.
[[noreturn]] void Missing(SharedLibrary& library, const char* name) {
  static std::once_flag told;
  std::call_once(told, [&] {
    std::string error;
    if (library.Open(&error)) error = library.Soname() + " has no function " + name;
    std::fprintf(stderr, "dietorix: Balance Exactly cannot run: %s\n", error.c_str());
  });
  throw exact::SolverFailed{};
}

}  // namespace
}  // namespace dietorix

// NOLINTBEGIN(readability-identifier-naming): GLPK's own names and parameters.
#define GLPK(result, name, params, args) \
  DIETORIX_FORWARD(dietorix::Glpk, dietorix::Missing, result, name, params, args)

extern "C" {

GLPK(glp_prob*, glp_create_prob, (void), ())
GLPK(void, glp_set_obj_dir, (glp_prob * P, int dir), (P, dir))
GLPK(int, glp_add_rows, (glp_prob * P, int nrs), (P, nrs))
GLPK(int, glp_add_cols, (glp_prob * P, int ncs), (P, ncs))
GLPK(void, glp_set_row_bnds, (glp_prob * P, int i, int type, double lb, double ub),
     (P, i, type, lb, ub))
GLPK(void, glp_set_col_bnds, (glp_prob * P, int j, int type, double lb, double ub),
     (P, j, type, lb, ub))
GLPK(void, glp_set_obj_coef, (glp_prob * P, int j, double coef), (P, j, coef))
GLPK(void, glp_set_mat_row, (glp_prob * P, int i, int len, const int ind[], const double val[]),
     (P, i, len, ind, val))
GLPK(void, glp_delete_prob, (glp_prob * P), (P))
GLPK(int, glp_get_num_rows, (glp_prob * P), (P))
GLPK(int, glp_get_num_cols, (glp_prob * P), (P))
GLPK(int, glp_get_row_type, (glp_prob * P, int i), (P, i))
GLPK(double, glp_get_row_lb, (glp_prob * P, int i), (P, i))
GLPK(double, glp_get_row_ub, (glp_prob * P, int i), (P, i))
GLPK(int, glp_get_col_type, (glp_prob * P, int j), (P, j))
GLPK(double, glp_get_col_lb, (glp_prob * P, int j), (P, j))
GLPK(double, glp_get_col_ub, (glp_prob * P, int j), (P, j))
GLPK(int, glp_get_mat_row, (glp_prob * P, int i, int ind[], double val[]), (P, i, ind, val))
GLPK(void, glp_scale_prob, (glp_prob * P, int flags), (P, flags))
GLPK(void, glp_adv_basis, (glp_prob * P, int flags), (P, flags))
GLPK(int, glp_simplex, (glp_prob * P, const glp_smcp* parm), (P, parm))
GLPK(int, glp_exact, (glp_prob * P, const glp_smcp* parm), (P, parm))
GLPK(void, glp_init_smcp, (glp_smcp * parm), (parm))
GLPK(int, glp_get_status, (glp_prob * P), (P))
GLPK(int, glp_get_prim_stat, (glp_prob * P), (P))
GLPK(double, glp_get_obj_val, (glp_prob * P), (P))
GLPK(double, glp_get_row_prim, (glp_prob * P, int i), (P, i))
GLPK(double, glp_get_col_prim, (glp_prob * P, int j), (P, j))
GLPK(void, glp_set_col_kind, (glp_prob * P, int j, int kind), (P, j, kind))
GLPK(int, glp_get_col_kind, (glp_prob * P, int j), (P, j))
GLPK(int, glp_intopt, (glp_prob * P, const glp_iocp* parm), (P, parm))
GLPK(void, glp_init_iocp, (glp_iocp * parm), (parm))
GLPK(int, glp_mip_status, (glp_prob * P), (P))
GLPK(double, glp_mip_obj_val, (glp_prob * P), (P))
GLPK(double, glp_mip_row_val, (glp_prob * P, int i), (P, i))
GLPK(double, glp_mip_col_val, (glp_prob * P, int j), (P, j))
GLPK(int, glp_ios_reason, (glp_tree * T), (T))
GLPK(glp_prob*, glp_ios_get_prob, (glp_tree * T), (T))
GLPK(double, glp_ios_node_bound, (glp_tree * T, int p), (T, p))
GLPK(int, glp_ios_best_node, (glp_tree * T), (T))
GLPK(int, glp_ios_heur_sol, (glp_tree * T, const double x[]), (T, x))
GLPK(void, glp_ios_terminate, (glp_tree * T), (T))
GLPK(int, glp_free_env, (void), ())
GLPK(int, glp_term_out, (int flag), (flag))
GLPK(void, glp_term_hook, (int (*func)(void* info, const char* s), void* info), (func, info))
GLPK(void, glp_error_hook, (void (*func)(void* info), void* info), (func, info))

}  // extern "C"
#undef GLPK
// NOLINTEND(readability-identifier-naming)
