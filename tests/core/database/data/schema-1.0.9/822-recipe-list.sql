-- The archived recipes of a document type made in a period, in the order
-- of their numbers, for the archives and the recipe pickers of the editors.
-- DGROUP_ID: the folder whose tree is listed, null or 1 for every folder.
-- FETCHING_LIMIT 1 stops at the setting FetchingLimit (0: no limit) and
-- marks the last row with LIMIT_EXCEEDED 1 when rows were left over: at the
-- limit one row more is fetched (into variables of its own) to tell.
-- The tree of the folder (SP_SEL_DOC_GROUPS, each folder once) is joined
-- to its recipes, every folder or one tree: one of the two halves of the union reads.
-- Only the keys are sorted: the list then reads each document's and recipe's
-- row once, in that order (the sorted keys drive the left joins), and keeps
-- the documents that are recipes.
-- The product's name is that of the data language, else of the default
-- language, else of language 1 (as V_RAW_DICT names it): the languages are
-- read once, and a name is looked up in the next language only when the
-- last had none.
-- The period takes whole days, from the start of the first to the end of the last.
-- The recipe's month and supplementary numbers and its calculation state come
-- with the row the list reads, so an archive needs no second look at RCPLIST.
set term ^ ;
create or alter procedure SP_SEL_RCP_LIST (DOC_TYPE_ID integer, DATE_N timestamp, DATE_K timestamp,
  DGROUP_ID integer = null, FETCHING_LIMIT smallint = 0)
returns (RCP_ID integer, PROD_ID integer, DOC_NUM integer, CDATE timestamp, MDATE timestamp, STRNUM varchar(64),
  KPROD varchar(64), PROD_NAME varchar(255), CLIENT_ID integer, CLIENT_NAME varchar(32), PROD_PRICE double precision,
  QNT double precision, COMMENT varchar(1000), DOC_GROUP_ID integer, PRODTYPE_ID integer, BST_ID integer, RSL_ID integer,
  EXTERNAL_ID varchar(64), PRMX_CONC double precision, LIMIT_EXCEEDED smallint, MONTH_NUMBER integer,
  SUPP_NUMBER varchar(64), CALC_STATE integer)
as
declare variable MAX_ROWS integer;
declare variable N integer;
declare variable ALL_FOLDERS smallint;
declare variable DAY_N timestamp;
declare variable DAY_AFTER_K timestamp;
declare variable ROOT_ID integer;
declare variable LANG_ID integer;
declare variable DEFAULT_LANG_ID integer;
declare variable NEXT_RCP_ID integer;
declare variable NEXT_PROD_ID integer;
declare variable NEXT_DOC_NUM integer;
declare variable NEXT_CDATE timestamp;
declare variable NEXT_MDATE timestamp;
declare variable NEXT_STRNUM varchar(64);
declare variable NEXT_KPROD varchar(64);
declare variable NEXT_PROD_NAME varchar(255);
declare variable NEXT_CLIENT_ID integer;
declare variable NEXT_CLIENT_NAME varchar(32);
declare variable NEXT_PROD_PRICE double precision;
declare variable NEXT_QNT double precision;
declare variable NEXT_COMMENT varchar(1000);
declare variable NEXT_DOC_GROUP_ID integer;
declare variable NEXT_PRODTYPE_ID integer;
declare variable NEXT_BST_ID integer;
declare variable NEXT_RSL_ID integer;
declare variable NEXT_EXTERNAL_ID varchar(64);
declare variable NEXT_PRMX_CONC double precision;
declare variable NEXT_MONTH_NUMBER integer;
declare variable NEXT_SUPP_NUMBER varchar(64);
declare variable NEXT_CALC_STATE integer;
declare variable LIST cursor for (
  select k.DOC_ID, l.PROD_ID, d.DOC_NUM, d.CDATE, d.MDATE, d.STRNUM, p.KPROD,
      coalesce((select RAW_NAME from RAW_DICT_LNG where RAW_ID = l.PROD_ID and LANG_ID = :LANG_ID),
        (select RAW_NAME from RAW_DICT_LNG where RAW_ID = l.PROD_ID and LANG_ID = :DEFAULT_LANG_ID),
        (select RAW_NAME from RAW_DICT_LNG where RAW_ID = l.PROD_ID and LANG_ID = 1)) as PROD_NAME,
      d.CLIENT_ID, c.CLIENT_NAME, l.PROD_PRICE, l.QNT, d.COMMENT, d.DOC_GROUP_ID, l.PRODTYPE_ID, l.BST_ID, l.RSL_ID,
      l.EXTERNAL_ID, l.PRMX_CONC, l.MONTH_NUMBER, l.SUPP_NUMBER, l.CALC_STATE
    from (select d.DOC_ID, d.DOC_NUM
        from DOC_DCT d
        where d.DOC_TYPE_ID = iif(:ALL_FOLDERS = 1, :DOC_TYPE_ID, -1)
          and (:DATE_N is null or d.CDATE >= :DAY_N)
          and (:DATE_K is null or d.CDATE < :DAY_AFTER_K)
      union all
      select d.DOC_ID, d.DOC_NUM
        from (select distinct DOC_GROUP_ID from SP_SEL_DOC_GROUPS(:ROOT_ID, 0)) g
        join DOC_DCT d on d.DOC_GROUP_ID = g.DOC_GROUP_ID
        where d.DOC_TYPE_ID = iif(:ALL_FOLDERS = 0, :DOC_TYPE_ID, -1)
          and (:DATE_N is null or d.CDATE >= :DAY_N)
          and (:DATE_K is null or d.CDATE < :DAY_AFTER_K)
      order by 2, 1) k
    left join DOC_DCT d on d.DOC_ID = k.DOC_ID
    left join RCPLIST l on l.RCP_ID = k.DOC_ID
    left join PROD_DICT p on p.RAW_ID = l.PROD_ID
    left join CLIENTS_DICT c on c.CLIENT_ID = d.CLIENT_ID
    where l.RCP_ID is not null);
begin
  LANG_ID = F_DATA_LANG_ID();
  DEFAULT_LANG_ID = F_DEFAULT_DATA_LANG_ID();
  ALL_FOLDERS = iif(DGROUP_ID is null or DGROUP_ID = 1, 1, 0);
  ROOT_ID = null;
  if (ALL_FOLDERS = 0) then
    select DOC_GROUP_ID from DOC_GROUPS where DOC_GROUP_ID = :DGROUP_ID into :ROOT_ID;
  DAY_N = cast(cast(DATE_N as date) as timestamp);
  DAY_AFTER_K = dateadd(1 day to cast(cast(DATE_K as date) as timestamp));
  MAX_ROWS = 0;
  if (FETCHING_LIMIT = 1) then
    select coalesce(max(cast(V_VAL as integer)), 0) from CFG
      where ATTRIB_NAME = 'FetchingLimit' and USER_ID = -1
      into :MAX_ROWS;
  N = 0;
  LIMIT_EXCEEDED = 0;
  open LIST;
  fetch LIST into :RCP_ID, :PROD_ID, :DOC_NUM, :CDATE, :MDATE, :STRNUM, :KPROD, :PROD_NAME, :CLIENT_ID, :CLIENT_NAME,
    :PROD_PRICE, :QNT, :COMMENT, :DOC_GROUP_ID, :PRODTYPE_ID, :BST_ID, :RSL_ID, :EXTERNAL_ID, :PRMX_CONC,
    :MONTH_NUMBER, :SUPP_NUMBER, :CALC_STATE;
  while (row_count > 0) do
  begin
    N = N + 1;
    if (N = MAX_ROWS) then
    begin
      fetch LIST into :NEXT_RCP_ID, :NEXT_PROD_ID, :NEXT_DOC_NUM, :NEXT_CDATE, :NEXT_MDATE, :NEXT_STRNUM, :NEXT_KPROD,
        :NEXT_PROD_NAME, :NEXT_CLIENT_ID, :NEXT_CLIENT_NAME, :NEXT_PROD_PRICE, :NEXT_QNT, :NEXT_COMMENT,
        :NEXT_DOC_GROUP_ID, :NEXT_PRODTYPE_ID, :NEXT_BST_ID, :NEXT_RSL_ID, :NEXT_EXTERNAL_ID, :NEXT_PRMX_CONC,
        :NEXT_MONTH_NUMBER, :NEXT_SUPP_NUMBER, :NEXT_CALC_STATE;
      LIMIT_EXCEEDED = iif(row_count > 0, 1, 0);
      suspend;
      leave;
    end
    suspend;
    fetch LIST into :RCP_ID, :PROD_ID, :DOC_NUM, :CDATE, :MDATE, :STRNUM, :KPROD, :PROD_NAME, :CLIENT_ID, :CLIENT_NAME,
      :PROD_PRICE, :QNT, :COMMENT, :DOC_GROUP_ID, :PRODTYPE_ID, :BST_ID, :RSL_ID, :EXTERNAL_ID, :PRMX_CONC,
      :MONTH_NUMBER, :SUPP_NUMBER, :CALC_STATE;
  end
  close LIST;
end^
set term ; ^
